#include "platform/code_points.h"

#include "platform/code_page_conversion.h"

#include <array>
#include <string>

namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr unsigned kLeads = 60;   // 0x81-0x9F and 0xE0-0xFC
constexpr unsigned kTrails = 188; // 0x40-0x7E and 0x80-0xFC

bool IsLead(unsigned char b)
{
    return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}

// The index of a double-byte character among all lead and trail pairs, or -1 when b is no trail byte.
int PairIndex(unsigned char lead, unsigned char b)
{
    if (b < 0x40 || b == 0x7F || b > 0xFC) return -1;
    const unsigned leadIndex = lead < 0xA0 ? lead - 0x81U : lead - 0xE0U + 0x1FU;
    const unsigned trailIndex = b < 0x7F ? b - 0x40U : b - 0x41U;
    return static_cast<int>(leadIndex * kTrails + trailIndex);
}

using PairTable = std::array<char16_t, kLeads * kTrails>;

DecodedChar DecodeUtf8(std::string_view s, std::size_t i)
{
    const auto b = static_cast<unsigned char>(s[i]);
    if (b < 0x80) return {b, 1};
    std::size_t n = 0;
    char32_t c = 0;
    // The first continuation byte's range rules out overlong forms, surrogates and code points past U+10FFFF.
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (b >= 0xC2 && b <= 0xDF) {
        n = 2;
        c = b & 0x1FU;
    } else if (b >= 0xE0 && b <= 0xEF) {
        n = 3;
        c = b & 0x0FU;
        if (b == 0xE0) low = 0xA0;
        if (b == 0xED) high = 0x9F;
    } else if (b >= 0xF0 && b <= 0xF4) {
        n = 4;
        c = b & 0x07U;
        if (b == 0xF0) low = 0x90;
        if (b == 0xF4) high = 0x8F;
    } else {
        return {kReplacement, 1};
    }
    for (std::size_t k = 1; k < n; ++k) {
        if (i + k == s.size()) return {kReplacement, k};
        const auto next = static_cast<unsigned char>(s[i + k]);
        if (next < low || next > high) return {kReplacement, k};
        c = (c << 6) | (next & 0x3FU);
        low = 0x80;
        high = 0xBF;
    }
    return {c, n};
}

// Every CP932 pair's character, 0 for a pair that has none. All of them lie in the Basic Multilingual Plane. The
// system's converter gives the same characters as browsers' Shift_JIS, the user-defined rows included.
PairTable ReadPairs()
{
    PairTable table{};
    CCodePageConversion conversion(CodePage::Cp932, CodePage::Utf8);
    std::string utf8;
    for (unsigned lead = 0x81; lead <= 0xFC; ++lead) {
        if (!IsLead(static_cast<unsigned char>(lead))) continue;
        for (unsigned trail = 0x40; trail <= 0xFC; ++trail) {
            const int index = PairIndex(static_cast<unsigned char>(lead), static_cast<unsigned char>(trail));
            if (index < 0) continue;
            const char pair[2] = {static_cast<char>(lead), static_cast<char>(trail)};
            utf8.clear();
            if (conversion.ConvertStart(std::string_view(pair, 2), utf8) != 2 || utf8.empty()) continue;
            // Kept when the pair is one character of the plane, as every pair that has a character is.
            const DecodedChar c = DecodeUtf8(utf8, 0);
            if (c.length == utf8.size() && c.codePoint <= 0xFFFF)
                table[static_cast<std::size_t>(index)] = static_cast<char16_t>(c.codePoint);
        }
    }
    return table;
}

DecodedChar DecodeCp932(std::string_view s, std::size_t i)
{
    const auto b = static_cast<unsigned char>(s[i]);
    if (b <= 0x80) return {b, 1};
    if (b >= 0xA1 && b <= 0xDF) return {0xFF61 + (b - 0xA1U), 1};
    if (!IsLead(b) || i + 1 == s.size()) return {kReplacement, 1};
    const auto next = static_cast<unsigned char>(s[i + 1]);
    const int index = PairIndex(b, next);
    if (index >= 0) {
        static const PairTable pairs = ReadPairs();
        if (const char16_t c = pairs[static_cast<std::size_t>(index)]; c != 0) return {c, 2};
    }
    return {kReplacement, next < 0x80 ? 1U : 2U};
}

} // namespace

DecodedChar DecodeChar(CodePage cp, std::string_view s, std::size_t i)
{
    return cp == CodePage::Utf8 ? DecodeUtf8(s, i) : DecodeCp932(s, i);
}
