#pragma once

#include "platform/code_page.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace quillmere {

// Converts text from one code page into another through the system's converter, as far as it goes at a time: the
// caller decides what becomes of a character the converter cannot take.
class CCodePageConversion {
public:
    CCodePageConversion(CodePage from, CodePage to);
    ~CCodePageConversion();
    CCodePageConversion(const CCodePageConversion&) = delete;
    CCodePageConversion& operator=(const CCodePageConversion&) = delete;

    // Appends the conversion of the longest start of text that converts and returns its length in bytes: the whole
    // text, or the bytes before the first character that is invalid, incomplete or has no place in the target.
    // Where the system has no converter between the two, every text converts as it stands.
    std::size_t ConvertStart(std::string_view text, std::string& out);

private:
    struct Converter;
    std::unique_ptr<Converter> m_converter;
};

} // namespace quillmere
