#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace quillmere {

// Whole numbers packed into the strings of the modern layout's script files, a character or two each where a list
// of decimals takes three or four: the tree's depths and page starts, the search index's postings. Each number is
// written in base 44, most significant digit first, every digit but the last from one half of the alphabet and the
// last from the other, so that numbers follow one another without a separator. The alphabet is printable ASCII
// without the characters that a script string escapes (" & ' < > \) and without "~", so the strings pass through
// the script-string encoder unchanged. The reader in html/assets decodes them the same way.
inline constexpr std::string_view kNumberDigits =
    " !#$%()*+,-./0123456789:;=?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[]^_`abcdefghijklmnopqrstuvwxyz{|}";
inline constexpr std::uint64_t kNumberBase = 44;
static_assert(kNumberDigits.size() == 2 * kNumberBase);

void AppendScriptNumber(std::string& out, std::uint64_t value);

// The characters that value takes as a script number.
inline std::size_t ScriptNumberLength(std::uint64_t value)
{
    std::size_t n = 1;
    for (value /= kNumberBase; value > 0; value /= kNumberBase) ++n;
    return n;
}
// Writes value as a script number of its ScriptNumberLength characters at out, and returns the end.
inline char* WriteScriptNumber(char* out, std::uint64_t value, std::size_t length)
{
    // The last digit from the first half of the alphabet, the ones before it from the second.
    char* at = out + length;
    *--at = kNumberDigits[value % kNumberBase];
    for (value /= kNumberBase; at > out; value /= kNumberBase) *--at = kNumberDigits[kNumberBase + value % kNumberBase];
    return out + length;
}

// Of the first entries of a run of files followed by the entries' count, the first entry of every file but the
// first, each counted from the one before, as script numbers: the reader adds them up again.
template <typename Firsts>
std::string ScriptFileStarts(const Firsts& firsts)
{
    std::string numbers;
    for (std::size_t f = 1; f + 1 < firsts.size(); ++f) AppendScriptNumber(numbers, firsts[f] - firsts[f - 1]);
    return numbers;
}

} // namespace quillmere
