#pragma once

#include "outline/outline.h"

namespace quillmere {

// Gives every item the name of the content page that holds it: one page at split level 0, otherwise a new page at
// every heading of level 1 to splitLevel + 1. Returns the number of content pages.
std::size_t AssignPages(COutline& outline, int splitLevel);

} // namespace quillmere
