#include "html/page_url.h"

#include <array>

namespace {

constexpr std::array<bool, 256> SafeBytes()
{
    std::array<bool, 256> safe{};
    for (int c = 'A'; c <= 'Z'; ++c) safe[c] = true;
    for (int c = 'a'; c <= 'z'; ++c) safe[c] = true;
    for (int c = '0'; c <= '9'; ++c) safe[c] = true;
    for (const char c : std::string_view("-._~!$'()*+,;=:@")) safe[static_cast<unsigned char>(c)] = true;
    return safe;
}

constexpr std::array<bool, 256> kSafe = SafeBytes();

} // namespace

void AppendPageUrl(std::string& out, std::string_view name)
{
    constexpr std::string_view hex = "0123456789ABCDEF";
    for (const char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        if (kSafe[byte]) {
            out += c;
        } else {
            out += '%';
            out += hex[byte >> 4];
            out += hex[byte & 0x0F];
        }
    }
}
