#include "html/script_string.h"

#include <array>
#include <cstdio>
#include <utility>

namespace {

constexpr std::array<std::pair<std::string_view, char>, 4> kEntities = {
    {{"&amp;", '&'}, {"&quot;", '"'}, {"&lt;", '<'}, {"&gt;", '>'}}};

void AppendChar(std::string& out, char c)
{
    if (c == '"' || c == '\\') {
        out += '\\';
        out += c;
    } else if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
        char escape[8];
        std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned char>(c));
        out += escape;
    } else {
        out += c;
    }
}

} // namespace

void AppendScriptString(std::string& out, CodePage cp, std::string_view htmlText)
{
    out += '"';
    for (std::size_t i = 0; i < htmlText.size();) {
        const std::size_t n = CharLength(cp, htmlText, i);
        if (n > 1) {
            out.append(htmlText, i, n);
            i += n;
            continue;
        }
        bool entity = false;
        if (htmlText[i] == '&') {
            for (const auto& [name, c] : kEntities) {
                if (htmlText.compare(i, name.size(), name) == 0) {
                    AppendChar(out, c);
                    i += name.size();
                    entity = true;
                    break;
                }
            }
        }
        if (!entity) AppendChar(out, htmlText[i++]);
    }
    out += '"';
}
