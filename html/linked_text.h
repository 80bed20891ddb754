#pragma once

#include "outline/text_link.h"

#include <span>
#include <string>
#include <string_view>

// Appends the bytes of a text item, each of its links written by appendLink(out, link, bytes of the link).
template <typename AppendLink>
void AppendLinkedText(std::string& out, std::string_view text, std::span<const CTextLink> links,
                      AppendLink appendLink)
{
    std::size_t from = 0;
    for (const CTextLink& link : links) {
        out += text.substr(from, link.begin - from);
        appendLink(out, link, text.substr(link.begin, link.length));
        from = link.end();
    }
    out += text.substr(from);
}
