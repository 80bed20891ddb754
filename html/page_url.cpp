/*
 * Percent-encodes names for links by two rules that share AppendEscaped. AppendPageUrl escapes
 * every byte outside a table filled at compile time, while AppendStyleSheetUrl walks the name
 * character by character and escapes a short list of single bytes. Both append to out and keep
 * what it already holds.
 */
#include "html/page_url.h"

#include <array>
#include <string_view>

namespace quillmere {

namespace {

constexpr std::array<bool, 256> SafeBytes()
{
    std::array<bool, 256> safe{};
    for (int c = 'A'; c <= 'Z'; ++c) safe[c] = true;
    for (int c = 'a'; c <= 'z'; ++c) safe[c] = true;
    for (int c = '0'; c <= '9'; ++c) safe[c] = true;
    // Neither "%" nor "/" is in the list, so a literal "%" in a page name becomes "%25".
    for (const char c : std::string_view("-._~!$'()*+,;=:@")) safe[static_cast<unsigned char>(c)] = true;
    return safe;
}

constexpr std::array<bool, 256> kSafe = SafeBytes();
constexpr std::string_view kHex = "0123456789ABCDEF";

void AppendEscaped(std::string& out, unsigned char byte)
{
    out += '%';
    out += kHex[byte >> 4];
    out += kHex[byte & 0x0F];
}

} // namespace

void AppendPageUrl(std::string& out, std::string_view name)
{
    // Runs of safe bytes, such as the ASCII suffix of every page name, go at once.
    for (std::size_t i = 0; i < name.size();) {
        std::size_t safe = i;
        while (safe < name.size() && kSafe[static_cast<unsigned char>(name[safe])]) ++safe;
        out.append(name, i, safe - i);
        if (safe == name.size()) break;
        AppendEscaped(out, static_cast<unsigned char>(name[safe]));
        i = safe + 1;
    }
}

void AppendStyleSheetUrl(std::string& out, CodePage cp, std::string_view name)
{
    // In a name of spaces only, both searches give npos, so i < first holds at each byte and all
    // the spaces are escaped.
    const std::size_t first = name.find_first_not_of(' ');
    const std::size_t last = name.find_last_not_of(' ');
    for (std::size_t i = 0; i < name.size();) {
        const std::size_t length = CharLength(cp, name, i);
        const auto byte = static_cast<unsigned char>(name[i]);
        const bool endSpace = byte == ' ' && (i < first || i > last);
        if (length == 1 && (byte < 0x20 || byte == 0x7F || byte == '#' || byte == '?' || byte == '\\' || endSpace))
            AppendEscaped(out, byte);
        else
            out.append(name, i, length);
        i += length;
    }
}

} // namespace quillmere
