#include "convert/smart_rules.h"

#include "convert/mention_rules.h"

namespace {

bool IsWordChar(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}

// Whether the character that begins at byte i is an ASCII letter, digit or "_". A trail byte of a CP932 character
// may look like one ("ア" is 0x83 0x41), so only a byte where a character begins counts.
bool WordAt(std::string_view text, const std::vector<unsigned char>& edges, std::size_t i)
{
    return i < text.size() && (edges[i] & kMentionEdge) && IsWordChar(text[i]);
}

// Whether the character at byte i joins two words into one name: ".", "/" or "-" ("ld.so", "sys/ipc.h",
// "--print-size").
bool JoinAt(std::string_view text, const std::vector<unsigned char>& edges, std::size_t i)
{
    return i < text.size() && (edges[i] & kMentionEdge) && (text[i] == '.' || text[i] == '/' || text[i] == '-');
}

} // namespace

TextSize MeasureText(CodePage cp, std::string_view escapedText, std::size_t limit)
{
    TextSize size;
    for (std::size_t i = 0; i < escapedText.size() && size.characters < limit;) {
        std::size_t length = CharLength(cp, escapedText, i);
        if (escapedText[i] == '&') {
            const std::size_t close = escapedText.find(';', i);
            if (close != std::string_view::npos) length = close + 1 - i;
        } else if (static_cast<unsigned char>(escapedText[i]) >= 0x80) {
            size.ascii = false;
        }
        ++size.characters;
        i += length;
    }
    return size;
}

bool IsShortHeading(CodePage cp, std::string_view escapedText)
{
    const TextSize size = MeasureText(cp, escapedText, 3);
    return size.characters == 1 || (size.characters == 2 && size.ascii);
}

bool CutsWord(std::string_view text, const std::vector<unsigned char>& edges, std::size_t begin, std::size_t end)
{
    if (end <= begin) return false;
    // An option is cut out of a word or a longer option: "-bc" of "bug-bc", "-batch" of "--batch".
    if (text[begin] == '-' && begin > 0 && (WordAt(text, edges, begin - 1) || text[begin - 1] == '-')) return true;
    if (WordAt(text, edges, begin) && begin > 0) {
        if (WordAt(text, edges, begin - 1)) return true;
        // "-" also joins a run of dashes to the word after it ("--all" holds no word "all").
        if (begin > 1 && JoinAt(text, edges, begin - 1) &&
            (WordAt(text, edges, begin - 2) || (text[begin - 1] == '-' && text[begin - 2] == '-')))
            return true;
    }
    if (WordAt(text, edges, end - 1)) {
        if (WordAt(text, edges, end)) return true;
        if (JoinAt(text, edges, end) && WordAt(text, edges, end + 1)) return true;
    }
    return false;
}
