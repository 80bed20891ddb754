#pragma once

#include "outline/outline.h"
#include "quillmere/results.h"

#include <string>

namespace quillmere {

// The style sheet name proposed for an outline as Load left it, in UTF-8: its last one-dot heading's text as a safe
// file name, as the page names begin, followed by ".css".
std::string ProposedStyleSheet(const COutline& outline);

// What the faces show of an outline as Load left it.
OutlineSummary SummarizeOutline(const COutline& outline);

} // namespace quillmere
