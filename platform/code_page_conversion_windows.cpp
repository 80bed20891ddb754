#include "platform/code_page_conversion.h"

#include "platform/win32.h"

namespace {

UINT Win32CodePage(CodePage cp)
{
    return cp == CodePage::Utf8 ? CP_UTF8 : 932;
}

// The length in bytes of the character that text begins with; 1 for a byte that begins none, which the conversion
// then refuses.
std::size_t CharacterLength(CodePage cp, std::string_view text)
{
    const auto lead = static_cast<unsigned char>(text.front());
    std::size_t length = 1;
    if (cp == CodePage::Cp932)
        length = IsDBCSLeadByteEx(932, lead) ? 2 : 1;
    else if (lead >= 0xF0)
        length = 4;
    else if (lead >= 0xE0)
        length = 3;
    else if (lead >= 0xC0)
        length = 2;
    return length < text.size() ? length : text.size();
}

} // namespace

struct CCodePageConversion::Converter {
    CodePage from;
    CodePage to;

    // Appends the conversion of text and returns true, or appends nothing and returns false when a character of
    // it is invalid, incomplete or has no place in the target code page.
    bool Convert(std::string_view text, std::string& out) const
    {
        const int size = static_cast<int>(text.size());
        const int wideLength = MultiByteToWideChar(Win32CodePage(from), MB_ERR_INVALID_CHARS, text.data(), size,
                                                   nullptr, 0);
        if (wideLength == 0) return false;
        std::wstring wide(static_cast<std::size_t>(wideLength), L'\0');
        MultiByteToWideChar(Win32CodePage(from), MB_ERR_INVALID_CHARS, text.data(), size, wide.data(), wideLength);
        // Into CP932 a character without a place would become "?" or a look-alike: both are refused.
        const DWORD flags = to == CodePage::Utf8 ? WC_ERR_INVALID_CHARS : WC_NO_BEST_FIT_CHARS;
        BOOL defaulted = FALSE;
        BOOL* const usedDefault = to == CodePage::Utf8 ? nullptr : &defaulted;
        const int length = WideCharToMultiByte(Win32CodePage(to), flags, wide.data(), wideLength, nullptr, 0,
                                               nullptr, usedDefault);
        if (length == 0 || defaulted) return false;
        const std::size_t at = out.size();
        out.resize(at + static_cast<std::size_t>(length));
        WideCharToMultiByte(Win32CodePage(to), flags, wide.data(), wideLength, out.data() + at, length, nullptr,
                            nullptr);
        return true;
    }
};

CCodePageConversion::CCodePageConversion(CodePage from, CodePage to)
    : m_converter(std::make_unique<Converter>(Converter{from, to}))
{
}

CCodePageConversion::~CCodePageConversion() = default;

std::size_t CCodePageConversion::ConvertStart(std::string_view text, std::string& out)
{
    // Runs of whole characters are converted at once; a run that does not convert is taken again character by
    // character, up to the one that does not.
    constexpr std::size_t kRun = 16384;
    std::size_t done = 0;
    while (done < text.size()) {
        std::size_t end = done;
        while (end < text.size() && end - done < kRun) end += CharacterLength(m_converter->from, text.substr(end));
        if (m_converter->Convert(text.substr(done, end - done), out)) {
            done = end;
            continue;
        }
        while (done < end) {
            const std::size_t length = CharacterLength(m_converter->from, text.substr(done));
            if (!m_converter->Convert(text.substr(done, length), out)) return done;
            done += length;
        }
    }
    return done;
}
