#pragma once

#include <cstdint>
#include <limits>
#include <new>
#include <span>
#include <string_view>

namespace quillmere {

// A mention of a heading inside a text item, linked to that heading: the bytes [begin, begin + length) of the
// item's text. A text item's links are in text order and do not overlap.
struct CTextLink {
    std::uint32_t begin = 0;
    std::uint32_t length = 0;
    std::uint32_t heading = 0; // the target: an index into COutline::m_headings

    std::uint32_t end() const { return begin + length; }
    bool operator==(const CTextLink&) const = default;
};

// A position or length within a text item, as a link keeps it. Positions are kept in 32 bits, so a text item too
// large for that cannot hold its links: like any other allocation that cannot be made, that ends the export.
inline std::uint32_t LinkOffset(std::size_t offset)
{
    if (offset > std::numeric_limits<std::uint32_t>::max()) throw std::bad_alloc();
    return static_cast<std::uint32_t>(offset);
}

// Calls gap(offset, bytes) for each stretch of text outside the links, in order: before the first link, between
// each two and after the last, the empty ones included. These are the texts that later passes search, since no
// mention or element may overlap a link.
template <typename Gap>
void ForEachGap(std::string_view text, std::span<const CTextLink> links, Gap gap)
{
    std::size_t from = 0;
    for (const CTextLink& link : links) {
        gap(from, text.substr(from, link.begin - from));
        from = link.end();
    }
    gap(from, text.substr(from));
}

} // namespace quillmere
