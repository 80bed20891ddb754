#pragma once

#include <cstddef>

namespace quillmere {

// The cores this process may run on, which a CPU affinity mask (taskset, a container's limit) can make fewer than
// the machine has; at least 1.
std::size_t UsableCores();

} // namespace quillmere
