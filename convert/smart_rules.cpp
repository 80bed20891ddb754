#include "convert/smart_rules.h"

#include "convert/mention_rules.h"

namespace {

bool IsAsciiAlnum(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// Whether the character that begins at byte i is an ASCII letter or digit. A trail byte of a CP932 character may
// look like one ("ア" is 0x83 0x41), so only a byte where a character begins counts.
bool AlnumAt(std::string_view text, const std::vector<unsigned char>& edges, std::size_t i)
{
    return i < text.size() && (edges[i] & kMentionEdge) && IsAsciiAlnum(text[i]);
}

} // namespace

bool IsShortHeading(CodePage cp, std::string_view escapedText)
{
    std::size_t characters = 0;
    bool ascii = true;
    for (std::size_t i = 0; i < escapedText.size() && characters <= 2;) {
        std::size_t length = CharLength(cp, escapedText, i);
        if (escapedText[i] == '&') {
            const std::size_t close = escapedText.find(';', i);
            if (close != std::string_view::npos) length = close + 1 - i;
        } else if (static_cast<unsigned char>(escapedText[i]) >= 0x80) {
            ascii = false;
        }
        ++characters;
        i += length;
    }
    return characters == 1 || (characters == 2 && ascii);
}

bool CutsWord(std::string_view text, const std::vector<unsigned char>& edges, std::size_t begin, std::size_t end)
{
    if (begin > 0 && AlnumAt(text, edges, begin) && AlnumAt(text, edges, begin - 1)) return true;
    return end > begin && AlnumAt(text, edges, end) && AlnumAt(text, edges, end - 1);
}
