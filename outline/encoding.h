#pragma once

#include "outline/mbcs.h"

#include <string>
#include <string_view>

namespace quillmere {

// Conversions between the outline's code page and UTF-8, the encoding of file names and of the user's terminal and
// window texts. A character that has no place in the target becomes "_", a lone lead byte included.
std::string CodePageToUtf8(CodePage cp, std::string_view text);
std::string Utf8ToCodePage(CodePage cp, std::string_view utf8);

} // namespace quillmere
