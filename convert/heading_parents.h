#pragma once

#include "outline/outline.h"

#include <vector>

// The parent of each of the outline's headings (COutline::m_headings) in the tree of headings, as an index into
// them, or CNearestHeading::kNone for a heading at the top (TreeParents).
std::vector<std::size_t> HeadingParents(const COutline& outline);
