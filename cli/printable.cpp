/*
 * Makes text printable on a terminal and builds failure lines. FailureLine shortens a long path by
 * whole characters, then passes path and reason separately through Printable, which escapes
 * control characters and broken bytes.
 */
#include "cli/printable.h"

#include "platform/code_points.h"

namespace {

bool IsControl(char32_t c)
{
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

bool BeginsCharacter(char c)
{
    // UTF-8 continuation bytes have the form 10xxxxxx; any other byte counts as a start.
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
}

// Where text is cut to keep its first or its last count characters; only as far as the cut is looked at.
std::size_t AfterFirst(std::string_view text, std::size_t count)
{
    std::size_t i = 0;
    for (; i < text.size() && count > 0; --count)
        for (++i; i < text.size() && !BeginsCharacter(text[i]);) ++i;
    return i;
}

std::size_t BeforeLast(std::string_view text, std::size_t count)
{
    std::size_t i = text.size();
    for (; i > 0 && count > 0; --count)
        for (--i; i > 0 && !BeginsCharacter(text[i]);) --i;
    return i;
}

} // namespace

std::string Printable(std::string_view text)
{
    constexpr std::string_view kHex = "0123456789abcdef";
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const DecodedChar c = DecodeChar(CodePage::Utf8, text, i);
        // U+FFFD marks bytes that could not be decoded, but the text may hold a real one, whose
        // bytes are EF BF BD; that one is printed unchanged.
        const bool broken = c.codePoint == 0xFFFD && text.substr(i, c.length) != "\xEF\xBF\xBD";
        if (broken || IsControl(c.codePoint)) {
            for (std::size_t k = 0; k < c.length; ++k) {
                const auto b = static_cast<unsigned char>(text[i + k]);
                out += "\\x";
                out += kHex[b >> 4];
                out += kHex[b & 0xF];
            }
        } else {
            out.append(text, i, c.length);
        }
        i += c.length;
    }
    return out;
}

std::string FailureLine(std::string_view path, std::string_view reason)
{
    std::string shown(path);
    // This is 118 characters for each end, so 300 ASCII characters become 118 + 3 + 118 = 239.
    const std::size_t keep = (kLongestPrintedPath - 3) / 2;
    const std::size_t head = AfterFirst(path, keep);
    const std::size_t tail = BeforeLast(path, keep);
    // Shortened only when that leaves out more than the "..." it puts in.
    if (tail > head + 3) shown = std::string(path.substr(0, head)) + "..." + std::string(path.substr(tail));
    // Escaping follows the cut, so no \xNN is split, though the printed path may grow past the
    // limit.
    return Printable(shown) + ": " + Printable(reason);
}
