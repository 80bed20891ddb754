#include "outline/encoding.h"

#include <cerrno>
#include <iconv.h>

namespace {

// Converts with iconv, one character at a time past anything it cannot take, each such character becoming "_".
std::string Convert(const char* to, const char* from, CodePage sourceCp, std::string_view text)
{
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1)) return std::string(text);
    std::string out;
    out.reserve(text.size() * 3 / 2 + 8);
    char buffer[4096];
    auto* in = const_cast<char*>(text.data());
    std::size_t inLeft = text.size();
    while (inLeft > 0) {
        char* outPtr = buffer;
        std::size_t outLeft = sizeof buffer;
        const std::size_t r = iconv(cd, &in, &inLeft, &outPtr, &outLeft);
        out.append(buffer, static_cast<std::size_t>(outPtr - buffer));
        if (r == static_cast<std::size_t>(-1) && errno != E2BIG) {
            // An invalid or incomplete sequence, or a character the target lacks: skip one source character.
            const std::string_view rest(in, inLeft);
            const std::size_t n = CharLength(sourceCp, rest, 0);
            in += n;
            inLeft -= n;
            out += '_';
            iconv(cd, nullptr, nullptr, nullptr, nullptr);
        }
    }
    iconv_close(cd);
    return out;
}

} // namespace

std::string CodePageToUtf8(CodePage cp, std::string_view text)
{
    if (cp == CodePage::Utf8) return std::string(text);
    return Convert("UTF-8", "CP932", CodePage::Cp932, text);
}

std::string Utf8ToCodePage(CodePage cp, std::string_view utf8)
{
    if (cp == CodePage::Utf8) return std::string(utf8);
    return Convert("CP932", "UTF-8", CodePage::Utf8, utf8);
}
