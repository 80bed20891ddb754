#include "outline/encoding.h"

#include "platform/code_page_conversion.h"

namespace quillmere {

namespace {

// Converts as far as the system's converter goes, then passes over one source character, which becomes "_", and
// goes on.
std::string Convert(CodePage from, CodePage to, std::string_view text)
{
    CCodePageConversion conversion(from, to);
    std::string out;
    out.reserve(text.size() * 3 / 2 + 8);
    while (!text.empty()) {
        text.remove_prefix(conversion.ConvertStart(text, out));
        if (text.empty()) break;
        text.remove_prefix(CharLength(from, text, 0));
        out += '_';
    }
    return out;
}

} // namespace

std::string CodePageToUtf8(CodePage cp, std::string_view text)
{
    if (cp == CodePage::Utf8) return std::string(text);
    return Convert(CodePage::Cp932, CodePage::Utf8, text);
}

std::string Utf8ToCodePage(CodePage cp, std::string_view utf8)
{
    if (cp == CodePage::Utf8) return std::string(utf8);
    return Convert(CodePage::Utf8, CodePage::Cp932, utf8);
}

} // namespace quillmere
