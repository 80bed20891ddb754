#pragma once

#include <cstddef>
#include <string_view>

// The multi-byte code page of one loaded outline. It decides where characters begin, how heading texts compare and
// which bytes MakeUpper may change; reading, comparing and writing of one load all use the same one.
enum class CodePage { Utf8, Cp932 };

// Length in bytes of the character that begins at byte i of s (i must be a character boundary).
std::size_t CharLength(CodePage cp, std::string_view s, std::size_t i);

// Index of the last byte ch in s that is a character of its own, or npos. A 0x5C that is the trail byte of a CP932
// character such as "ソ" (0x83 0x5C) is not a backslash.
std::size_t MbReverseFind(CodePage cp, std::string_view s, char ch);

// Character-by-character comparison; a CP932 double-byte character counts as lead * 256 + trail, so it sorts after
// every single-byte character. UTF-8 compares unsigned bytes, which orders code points the same way.
int CompareMbcs(CodePage cp, std::string_view a, std::string_view b);

// Whether the whole of s is well-formed UTF-8 (no overlong forms, surrogates or code points above U+10FFFF).
bool IsValidUtf8(std::string_view s);
