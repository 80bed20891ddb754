#include "convert/mention_rules.h"

#include <algorithm>

namespace quillmere {

void MarkMentionEdges(CodePage cp, std::string_view text, std::vector<unsigned char>& flags)
{
    flags.assign(text.size() + 1, 0);
    if (cp == CodePage::Utf8) {
        for (std::size_t i = 0; i < text.size(); ++i)
            flags[i] = (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80 ? kMentionEdge : 0;
    } else {
        for (std::size_t i = 0; i < text.size(); i += CharLength(cp, text, i)) flags[i] = kMentionEdge;
    }
    flags[text.size()] = kMentionEdge;
    // The next "&" and the next "<" are each found with a fast byte search; most texts hold few of either.
    std::size_t amp = text.find('&');
    std::size_t lt = text.find('<');
    for (std::size_t i = std::min(amp, lt); i != std::string_view::npos; i = std::min(amp, lt)) {
        const std::size_t close = text.find(text[i] == '&' ? ';' : '>', i + 1);
        const std::size_t last = close == std::string_view::npos ? text.size() : close;
        std::fill(flags.data() + i + 1, flags.data() + last + 1, 0);
        if (last + 1 >= text.size()) break;
        if (amp <= last) amp = text.find('&', last + 1);
        if (lt <= last) lt = text.find('<', last + 1);
    }
}

} // namespace quillmere
