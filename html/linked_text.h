#pragma once

#include "outline/text_link.h"

#include <span>
#include <string>
#include <string_view>

namespace quillmere {

// The bytes of linked text a page holds before they go to its file: a text item of many links makes many times its
// own size, which is written in pieces of about this size instead of being held whole.
inline constexpr std::size_t kLinkedTextPiece = 1 << 16;

// Appends the bytes of a text item, each of its links written by appendLink(out, link, bytes of the link); whenever
// out holds kLinkedTextPiece bytes or more after a link, spill(out) takes them.
template <typename AppendLink, typename Spill>
void AppendLinkedText(std::string& out, std::string_view text, std::span<const CTextLink> links,
                      AppendLink appendLink, const Spill& spill)
{
    std::size_t from = 0;
    for (const CTextLink& link : links) {
        out += text.substr(from, link.begin - from);
        appendLink(out, link, text.substr(link.begin, link.length));
        from = link.end();
        if (out.size() >= kLinkedTextPiece) spill(out);
    }
    out += text.substr(from);
}

} // namespace quillmere
