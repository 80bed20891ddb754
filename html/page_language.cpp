#include "html/page_language.h"

namespace quillmere {

namespace {

bool IsJapanese(char32_t c)
{
    return (c >= 0x3005 && c <= 0x3007) ||   // 々 〆 〇
           (c >= 0x3040 && c <= 0x30FF) ||   // hiragana, katakana
           (c >= 0x31F0 && c <= 0x31FF) ||   // katakana phonetic extensions
           (c >= 0x3400 && c <= 0x4DBF) ||   // CJK extension A
           (c >= 0x4E00 && c <= 0x9FFF) ||   // CJK unified ideographs
           (c >= 0xF900 && c <= 0xFAFF) ||   // CJK compatibility ideographs
           (c >= 0xFF66 && c <= 0xFF9F) ||   // half-width katakana
           (c >= 0x20000 && c <= 0x3FFFF);   // CJK extensions B and later
}

// The code point of the well-formed UTF-8 character of n bytes at s[i]; 0 for anything else.
char32_t Utf8Value(std::string_view s, std::size_t i, std::size_t n)
{
    const auto b = [&](std::size_t k) { return static_cast<unsigned char>(s[i + k]); };
    if (n == 3 && (b(0) & 0xF0) == 0xE0) return (b(0) & 0x0FU) << 12 | (b(1) & 0x3FU) << 6 | (b(2) & 0x3FU);
    if (n == 4 && (b(0) & 0xF8) == 0xF0)
        return (b(0) & 0x07U) << 18 | (b(1) & 0x3FU) << 12 | (b(2) & 0x3FU) << 6 | (b(3) & 0x3FU);
    return 0;
}

bool IsCp932Japanese(unsigned char lead, unsigned char trail)
{
    if (lead == 0x82) return trail >= 0x9F && trail <= 0xF1; // hiragana
    if (lead == 0x83) return trail >= 0x40 && trail <= 0x96; // katakana
    if (lead == 0x81) return trail >= 0x58 && trail <= 0x5A; // 々 〆 〇
    return (lead == 0x88 && trail >= 0x9F) || (lead >= 0x89 && lead <= 0x9F) || (lead >= 0xE0 && lead <= 0xEA) ||
           lead == 0xED || lead == 0xEE || (lead >= 0xFA && lead <= 0xFC); // kanji, NEC and IBM kanji included
}

} // namespace

bool HoldsJapanese(CodePage cp, std::string_view text)
{
    for (std::size_t i = 0; i < text.size();) {
        const auto b = static_cast<unsigned char>(text[i]);
        if (b < 0x80) {
            ++i;
            continue;
        }
        const std::size_t n = CharLength(cp, text, i);
        if (cp == CodePage::Cp932) {
            if (n == 1 ? (b >= 0xA6 && b <= 0xDF) : IsCp932Japanese(b, static_cast<unsigned char>(text[i + 1])))
                return true;
        } else if (IsJapanese(Utf8Value(text, i, n))) {
            return true;
        }
        i += n;
    }
    return false;
}

} // namespace quillmere
