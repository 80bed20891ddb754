/*
 * Counts the set bits of the process's affinity mask, so 0b1011 gives 3, or asks the standard
 * library when there is no mask.
 */
#include "platform/cores.h"

#include "platform/win32.h"

#include <algorithm>
#include <bit>
#include <thread>

std::size_t UsableCores()
{
    DWORD_PTR process = 0;
    DWORD_PTR system = 0;
    if (GetProcessAffinityMask(GetCurrentProcess(), &process, &system) && process != 0)
        return static_cast<std::size_t>(std::popcount(static_cast<unsigned long long>(process)));
    return std::max(1U, std::thread::hardware_concurrency());
}
