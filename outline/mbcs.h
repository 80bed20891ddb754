#pragma once

#include "platform/code_page.h"

#include <cstddef>
#include <string_view>

namespace quillmere {

// Length in bytes of the character that begins at byte i of s (i must be a character boundary).
std::size_t CharLength(CodePage cp, std::string_view s, std::size_t i);

// Character-by-character comparison; a CP932 double-byte character counts as lead * 256 + trail, so it sorts after
// every single-byte character. UTF-8 compares unsigned bytes, which orders code points the same way.
int CompareMbcs(CodePage cp, std::string_view a, std::string_view b);

// Whether the whole of s is well-formed UTF-8 (no overlong forms, surrogates or code points above U+10FFFF).
bool IsValidUtf8(std::string_view s);

} // namespace quillmere
