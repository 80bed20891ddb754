#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace quillmere {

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

// Codes the texts of one file; keeps its tables from file to file, so that one coder codes many files cheaply.
class CTextCoder {
public:
    // Codes UTF-8 texts, reading each character as it goes.
    CCodedTexts Code(const std::vector<std::string_view>& texts);

private:
    // The count, then the number, of each character of the Basic Multilingual Plane in the file, 0 for none; of
    // the others in m_beyond.
    std::vector<std::uint32_t> m_plane = std::vector<std::uint32_t>(0x10000, 0);
    std::unordered_map<char32_t, std::uint32_t> m_beyond;
    std::vector<char32_t> m_seen;
};


} // namespace quillmere
