#pragma once

#include <cstddef>
#include <string>

// Outlines whose root body holds one long text item with count mentions of one heading, or count inline tags:
// a pass that copies the rest of a text at each cut or rescans it from the start turns quadratic on these.
std::string ManyMentionsOutline(std::size_t count);
std::string ManyTagsOutline(std::size_t count);
