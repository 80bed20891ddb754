#include "html/script_string.h"

#include "outline/html_escape.h"

#include <cstdio>

namespace {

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
        if (const CEntityAt entity = EntityAt(htmlText, i); entity.length > 0) {
            AppendChar(out, entity.character);
            i += entity.length;
            continue;
        }
        AppendChar(out, htmlText[i++]);
    }
    out += '"';
}
