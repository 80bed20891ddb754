/*
 * Converts between UTF-8 and CP932 through iconv. The constructor opens one descriptor, which the
 * calls to ConvertStart share until the destructor closes it; when none could be opened,
 * m_converter stays null and text is copied unchanged.
 */
#include "platform/code_page_conversion.h"

#include <cerrno>
#include <iconv.h>

namespace quillmere {

namespace {

const char* IconvName(CodePage cp)
{
    return cp == CodePage::Utf8 ? "UTF-8" : "CP932";
}

} // namespace

struct CCodePageConversion::Converter {
    iconv_t cd;
};

CCodePageConversion::CCodePageConversion(CodePage from, CodePage to)
{
    // iconv_open takes the target first, and reports failure as -1 rather than null.
    const iconv_t cd = iconv_open(IconvName(to), IconvName(from));
    if (cd != reinterpret_cast<iconv_t>(-1)) m_converter = std::make_unique<Converter>(Converter{cd});
}

CCodePageConversion::~CCodePageConversion()
{
    if (m_converter) iconv_close(m_converter->cd);
}

std::size_t CCodePageConversion::ConvertStart(std::string_view text, std::string& out)
{
    if (!m_converter) {
        out.append(text);
        return text.size();
    }
    char buffer[4096];
    auto* in = const_cast<char*>(text.data());
    std::size_t inLeft = text.size();
    while (inLeft > 0) {
        char* outPtr = buffer;
        std::size_t outLeft = sizeof buffer;
        const std::size_t r = iconv(m_converter->cd, &in, &inLeft, &outPtr, &outLeft);
        out.append(buffer, static_cast<std::size_t>(outPtr - buffer));
        // E2BIG only means that the buffer is full, so the loop goes on with the rest. Other
        // errors leave inLeft at the refused character: from UTF-8, "ab\xFF" returns 3 - 1 = 2.
        if (r == static_cast<std::size_t>(-1) && errno != E2BIG) {
            // The conversion starts afresh at the next character the caller hands over.
            iconv(m_converter->cd, nullptr, nullptr, nullptr, nullptr);
            break;
        }
    }
    return text.size() - inLeft;
}

} // namespace quillmere
