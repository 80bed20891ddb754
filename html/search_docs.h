#pragma once

#include "outline/outline.h"

#include <cstddef>
#include <string>
#include <vector>

// One heading's section as the full-text search reads it: the heading's text and its body up to the next heading,
// as plain UTF-8. Markup is left out (the paragraph and line marks of the passes, the tags of the elements passed
// through, whose text stays; a tag that starts a block or a line counts as a space), the entities of escaping become their characters again, and
// every run of white space and control characters becomes one space, with none at either end.
struct CSearchDoc {
    std::string heading;
    std::string body;
};

// The sections of the headings [first, end) of a converted outline, in outline order. headingAt holds the
// position of every heading in the item list.
std::vector<CSearchDoc> SearchDocs(const COutline& outline, const std::vector<COutlineItemList::const_iterator>& headingAt,
                                   std::size_t first, std::size_t end);

// The position of every heading in the item list, in outline order.
std::vector<COutlineItemList::const_iterator> HeadingPositions(const COutline& outline);
