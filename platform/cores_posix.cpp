/*
 * Counts the cores in the affinity mask, falling back to the hardware's count, which may be 0 when
 * unknown.
 */
#include "platform/cores.h"

#include <algorithm>
#include <sched.h>
#include <thread>

namespace quillmere {

std::size_t UsableCores()
{
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) == 0) return std::max(1, CPU_COUNT(&set));
    return std::max(1U, std::thread::hardware_concurrency());
}

} // namespace quillmere
