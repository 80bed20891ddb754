#pragma once

#include <cstddef>
#include <string>
#include <vector>

// The texts of one file of the search index in a compact form for script strings, where every character outside
// ASCII would cost six bytes (\uXXXX): the characters outside ASCII, and the few ASCII ones between them, are
// numbered in an alphabet of the file, most frequent first, and written as one or two digits of the script numbers'
// alphabet (html/script_numbers.h). A text is read from its start: "~" switches between plain characters, which
// stand for themselves, and digits; in digits, a digit below `singles` is that character of the alphabet, any other
// is the first of two, (first - singles) * 88 + second + singles. A character that the alphabet cannot number is
// written plain.
struct CCodedTexts {
    std::u32string alphabet;
    std::size_t singles = 0;
    std::vector<std::string> texts; // UTF-8: ASCII but for the characters written plain
};

CCodedTexts CodeTexts(const std::vector<std::u32string>& texts);
