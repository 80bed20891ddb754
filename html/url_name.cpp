/*
 * Escapes a name byte by byte, so a UTF-8 character outside ASCII becomes one escape for each of
 * its bytes.
 */
#include "html/url_name.h"

namespace {

bool IsPlain(unsigned char c)
{
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) return true;
    return std::string_view("-._~!$'()*+,;=:@").find(static_cast<char>(c)) != std::string_view::npos;
}

} // namespace

std::string PercentEncoded(std::string_view name)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(name.size());
    for (const char ch : name) {
        // Unsigned, as a negative char would give a negative index into kHex.
        const auto c = static_cast<unsigned char>(ch);
        if (IsPlain(c)) {
            out += ch;
            continue;
        }
        out += '%';
        out += kHex[c >> 4];
        out += kHex[c & 0x0F];
    }
    return out;
}
