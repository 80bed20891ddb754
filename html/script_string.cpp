/*
 * Builds a quoted script literal from code-page text: each step of the loop takes one entity or
 * one decoded character, and AppendCodePoint writes it plain or as one or two escaped units.
 */
#include "html/script_string.h"

#include "platform/code_points.h"
#include "outline/html_escape.h"

namespace {

void AppendUnit(std::string& out, char32_t unit)
{
    constexpr std::string_view kHex = "0123456789abcdef";
    out += "\\u";
    for (int shift = 12; shift >= 0; shift -= 4) out += kHex[(unit >> shift) & 0xF];
}

void AppendCodePoint(std::string& out, char32_t c)
{
    const bool plain = c >= 0x20 && c <= 0x7E && c != '"' && c != '\\' && c != '<' && c != '>' && c != '&' &&
                       c != '\'';
    if (plain) {
        out += static_cast<char>(c);
    } else if (c <= 0xFFFF) {
        AppendUnit(out, c);
    } else {
        AppendUnit(out, 0xD800 + ((c - 0x10000) >> 10));
        AppendUnit(out, 0xDC00 + ((c - 0x10000) & 0x3FF));
    }
}

} // namespace

void AppendScriptString(std::string& out, CodePage cp, std::string_view text, ScriptText form)
{
    out += '"';
    for (std::size_t i = 0; i < text.size();) {
        if (form == ScriptText::Html && text[i] == '&') {
            if (const CEntityAt entity = EntityAt(text, i); entity.length > 0) {
                AppendCodePoint(out, static_cast<unsigned char>(entity.character));
                i += entity.length;
                continue;
            }
        }
        const DecodedChar decoded = DecodeChar(cp, text, i);
        AppendCodePoint(out, decoded.codePoint);
        i += decoded.length;
    }
    out += '"';
}
