#pragma once

#include "platform/code_page.h"

#include <cstddef>
#include <string_view>

// One character of a text read as a browser reads it in the text's code page: its code point and its length in
// bytes. Bytes that make no character give U+FFFD, as browsers show them: a broken UTF-8 sequence one U+FFFD per
// longest broken part; a Shift_JIS lead byte whose second byte makes no character one U+FFFD for the lead byte,
// and the second byte read again when it is ASCII, for the pair otherwise. So a CP932 pair that no character has
// ("\x85\x5C") reads as U+FFFD and a backslash, never as one character.
struct DecodedChar {
    char32_t codePoint;
    std::size_t length;
};

// The character that begins at byte i of s (i < s.size()).
DecodedChar DecodeChar(CodePage cp, std::string_view s, std::size_t i);
