#include "convert/mention_rules.h"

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
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '&' && text[i] != '<') continue;
        const std::size_t close = text.find(text[i] == '&' ? ';' : '>', i + 1);
        const std::size_t last = close == std::string_view::npos ? text.size() : close;
        for (std::size_t k = i + 1; k <= last; ++k) flags[k] = 0;
        i = last;
    }
}
