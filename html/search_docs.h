#pragma once

#include "outline/outline.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace quillmere {

// One heading's section as the full-text search reads it: the heading's text and its body up to the next heading,
// as plain UTF-8. Markup is left out (the paragraph and line marks of the passes, the tags of the elements passed
// through, whose text stays; a tag that starts a block or a line counts as a space), the entities of escaping become their characters again, and
// every run of white space and control characters becomes one space, with none at either end.
// The sections of some headings, read into one buffer that is kept from read to read, so that reading many costs
// few allocations: text 2k is the heading of the k-th section read, text 2k + 1 its body.
class CSearchDocs {
public:
    // Reads the sections of the headings [first, end) of a converted outline, in outline order. headingAt holds
    // the position of every heading in the item list.
    void Read(const COutline& outline, const std::vector<COutlineItemList::const_iterator>& headingAt,
              std::size_t first, std::size_t end);
    std::size_t Texts() const { return m_at.size() - 1; }
    std::string_view Text(std::size_t k) const { return std::string_view(m_plain).substr(m_at[k], m_at[k + 1] - m_at[k]); }

private:
    std::string m_visible; // the sections in the outline's code page, markup left out
    std::string m_plain;
    std::vector<std::uint32_t> m_at = {0}; // where each text begins in m_plain, and the end
};

// The position of every heading in the item list, in outline order.
std::vector<COutlineItemList::const_iterator> HeadingPositions(const COutline& outline);

} // namespace quillmere
