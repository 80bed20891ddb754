#pragma once

#include <string>

namespace quillmere {

// The time of day on the local clock as "HH:MM:SS", or empty when the system cannot say.
std::string LocalTimeOfDay();

} // namespace quillmere
