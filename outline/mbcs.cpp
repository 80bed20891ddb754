#include "outline/mbcs.h"

#include <cstdint>
#include <cstring>
#include <string>

namespace quillmere {

namespace {

bool IsCp932Lead(unsigned char b)
{
    return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}

bool IsCp932Trail(unsigned char b)
{
    return (b >= 0x40 && b <= 0x7E) || (b >= 0x80 && b <= 0xFC);
}

} // namespace

std::size_t CharLength(CodePage cp, std::string_view s, std::size_t i)
{
    const auto b = static_cast<unsigned char>(s[i]);
    if (cp == CodePage::Cp932) {
        // A lead byte without a fitting trail byte stands alone, so "&", "<", ">", the double quote and the line
        // end are always characters of their own, even in broken text.
        if (IsCp932Lead(b) && i + 1 < s.size() && IsCp932Trail(static_cast<unsigned char>(s[i + 1]))) return 2;
        return 1;
    }
    std::size_t n = 1;
    while (i + n < s.size() && (static_cast<unsigned char>(s[i + n]) & 0xC0) == 0x80) ++n;
    return n;
}

namespace {

unsigned CharValue(CodePage cp, std::string_view s, std::size_t i, std::size_t n)
{
    if (cp == CodePage::Cp932 && n == 2)
        return static_cast<unsigned char>(s[i]) * 256U + static_cast<unsigned char>(s[i + 1]);
    return static_cast<unsigned char>(s[i]);
}

} // namespace

int CompareMbcs(CodePage cp, std::string_view a, std::string_view b)
{
    if (cp == CodePage::Utf8) {
        const int c = a.compare(b); // std::char_traits<char>::compare orders as unsigned char
        return c < 0 ? -1 : (c > 0 ? 1 : 0);
    }
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < a.size() && j < b.size()) {
        const std::size_t na = CharLength(cp, a, i);
        const std::size_t nb = CharLength(cp, b, j);
        const unsigned va = CharValue(cp, a, i, na);
        const unsigned vb = CharValue(cp, b, j, nb);
        if (va != vb) return va < vb ? -1 : 1;
        i += na;
        j += nb;
    }
    if (i < a.size()) return 1;
    if (j < b.size()) return -1;
    return 0;
}

bool IsValidUtf8(std::string_view s)
{
    std::size_t i = 0;
    while (i < s.size()) {
        // Runs of ASCII, most of any outline, are passed over eight bytes at a time.
        std::uint64_t word = 0;
        if (i + sizeof word <= s.size()) {
            std::memcpy(&word, s.data() + i, sizeof word);
            if ((word & 0x8080808080808080ULL) == 0) {
                i += sizeof word;
                continue;
            }
        }
        const auto b = static_cast<unsigned char>(s[i]);
        if (b < 0x80) {
            ++i;
            continue;
        }
        // Three bytes led by E1 to EC or EE to EF, as most kana and kanji are, are valid with any two continuation
        // bytes: only E0 (too short a form) and ED (surrogates) restrict them further.
        const auto continues = [&](std::size_t at) { return (static_cast<unsigned char>(s[at]) & 0xC0) == 0x80; };
        if (b >= 0xE1 && b <= 0xEF && b != 0xED && i + 3 <= s.size() && continues(i + 1) && continues(i + 2)) {
            i += 3;
            continue;
        }
        std::size_t n = 0;
        unsigned cp = 0;
        if (b >= 0xC2 && b <= 0xDF) {
            n = 2;
            cp = b & 0x1FU;
        } else if (b >= 0xE0 && b <= 0xEF) {
            n = 3;
            cp = b & 0x0FU;
        } else if (b >= 0xF0 && b <= 0xF4) {
            n = 4;
            cp = b & 0x07U;
        } else {
            return false;
        }
        if (i + n > s.size()) return false;
        for (std::size_t k = 1; k < n; ++k) {
            const auto c = static_cast<unsigned char>(s[i + k]);
            if ((c & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (c & 0x3FU);
        }
        if ((n == 3 && cp < 0x800) || (n == 4 && cp < 0x10000) || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        i += n;
    }
    return true;
}

} // namespace quillmere
