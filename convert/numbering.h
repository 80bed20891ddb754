#pragma once

#include "outline/outline.h"

namespace quillmere {

// Puts the outline number ("2.1 ") in front of every heading text below the root, once per load.
void NumberHeadings(COutline& outline);

} // namespace quillmere
