#pragma once

#include <cstddef>
#include <string>

// Outlines whose root body holds one long text item with count mentions of one heading, or count inline tags:
// a pass that copies the rest of a text at each cut or rescans it from the start turns quadratic on these.
std::string ManyMentionsOutline(std::size_t count);
std::string ManyTagsOutline(std::size_t count);
// An outline of count chapters that all have sub-headings of the same two texts, each chapter's body mentioning
// them: a link rule that compares every heading of a text with each mention, to find the nearest, turns quadratic.
std::string SameTextHeadingsOutline(std::size_t count);
