#pragma once

#include <cstddef>
#include <string>

namespace quillmere {

// Outlines whose root body holds one long text item with count mentions of one heading, or count inline tags:
// a pass that copies the rest of a text at each cut or rescans it from the start turns quadratic on these.
std::string ManyMentionsOutline(std::size_t count);
std::string ManyTagsOutline(std::size_t count);
// An outline of count chapters that all have sub-headings of the same two texts, each chapter's body mentioning
// them: a link rule that compares every heading of a text with each mention, to find the nearest, turns quadratic.
std::string SameTextHeadingsOutline(std::size_t count);

// The root and count headings on one page whose texts give the same id: "Same", "Same-2", "SAME" and so on, the
// ones with a suffix taking the ids that the repeats of "Same" would try first. Giving unique ids page by page turns
// quadratic on these if each repeat searches its suffixes from the start.
std::string ManyEqualHeadingsOutline(std::size_t count);

} // namespace quillmere
