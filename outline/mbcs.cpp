#include "outline/mbcs.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>
#include <utility>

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

namespace {

// The check for UTF-8 as a machine of nine states, each a multiple of 6 so that it is the shift of its own field:
// each byte's row holds, in the 6 bits at a state, the state after that byte. A step is a load that does not
// depend on the state and a shift, where decoding each character branches on its length.
enum Utf8State : unsigned {
    kAccept = 0,     // between characters
    kReject = 6,     // not UTF-8, for good
    kOneMore = 12,   // one continuation byte to go
    kTwoMore = 18,   // two to go
    kThreeMore = 24, // three to go
    kAfterE0 = 30,   // A0 to BF next, or the form is overlong
    kAfterED = 36,   // 80 to 9F next, or it is a surrogate
    kAfterF0 = 42,   // 90 to BF next, or the form is overlong
    kAfterF4 = 48,   // 80 to 8F next, or it is above U+10FFFF
};

constexpr std::uint64_t Step(Utf8State from, Utf8State to)
{
    return std::uint64_t{to} << from;
}

// The row of a byte from the states it leads on from; every other state goes to kReject.
constexpr std::uint64_t Row(std::initializer_list<std::pair<Utf8State, Utf8State>> steps)
{
    std::uint64_t row = 0;
    for (const Utf8State from : {kAccept, kReject, kOneMore, kTwoMore, kThreeMore, kAfterE0, kAfterED, kAfterF0,
                                 kAfterF4})
        row |= Step(from, kReject);
    for (const auto& [from, to] : steps) row = (row & ~(std::uint64_t{63} << from)) | Step(from, to);
    return row;
}

constexpr std::array<std::uint64_t, 256> Utf8Rows()
{
    std::array<std::uint64_t, 256> rows{};
    for (unsigned b = 0; b < 256; ++b) {
        if (b < 0x80) {
            rows[b] = Row({{kAccept, kAccept}});
        } else if (b < 0xC0) {
            // A continuation byte: which ones a state after E0, ED, F0 or F4 takes depends on its range.
            const bool low = b < 0x90;
            const bool high = b >= 0xA0;
            rows[b] = Row({{kOneMore, kAccept},
                           {kTwoMore, kOneMore},
                           {kThreeMore, kTwoMore},
                           {kAfterE0, high ? kOneMore : kReject},
                           {kAfterED, high ? kReject : kOneMore},
                           {kAfterF0, low ? kReject : kTwoMore},
                           {kAfterF4, low ? kTwoMore : kReject}});
        } else if (b >= 0xC2 && b <= 0xDF) {
            rows[b] = Row({{kAccept, kOneMore}});
        } else if (b == 0xE0) {
            rows[b] = Row({{kAccept, kAfterE0}});
        } else if (b == 0xED) {
            rows[b] = Row({{kAccept, kAfterED}});
        } else if (b >= 0xE1 && b <= 0xEF) {
            rows[b] = Row({{kAccept, kTwoMore}});
        } else if (b == 0xF0) {
            rows[b] = Row({{kAccept, kAfterF0}});
        } else if (b >= 0xF1 && b <= 0xF3) {
            rows[b] = Row({{kAccept, kThreeMore}});
        } else if (b == 0xF4) {
            rows[b] = Row({{kAccept, kAfterF4}});
        } else {
            rows[b] = Row({});
        }
    }
    return rows;
}

constexpr std::array<std::uint64_t, 256> kUtf8Rows = Utf8Rows();

} // namespace

bool IsValidUtf8(std::string_view s)
{
    const auto* p = reinterpret_cast<const unsigned char*>(s.data());
    const std::size_t size = s.size();
    // The state is the low 6 bits of the last row; the shift takes its count modulo 64 anyway, so masking the
    // count costs nothing and the step stays one shift long.
    std::uint64_t row = kAccept;
    const auto state = [&row] { return row & 63; };
    std::size_t i = 0;
    while (i < size) {
        // Runs of ASCII, most of many outlines, are passed over eight bytes at a time between characters.
        std::uint64_t word = 0;
        if (state() == kAccept && i + sizeof word <= size) {
            std::memcpy(&word, p + i, sizeof word);
            if ((word & 0x8080808080808080ULL) == 0) {
                i += sizeof word;
                continue;
            }
        }
        // Then 32 bytes at most stepped in one go; kReject leads only to itself, so it is looked for after them.
        const std::size_t end = std::min(size, i + 32);
        for (; i < end; ++i) row = kUtf8Rows[p[i]] >> (row & 63);
        if (state() == kReject) return false;
    }
    return state() == kAccept;
}

} // namespace quillmere
