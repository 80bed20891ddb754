#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace quillmere {

// What to generate. The same shape always gives the same bytes.
struct OutlineShape {
    std::size_t bytes = 1 << 20;   // the outline's size, reached to within one sentence
    std::uint64_t seed = 1;
    std::size_t headings = 0;      // 0: one heading per kBytesPerHeading
    std::size_t distinctTexts = 0; // 0: about a fifth of the headings, at most kMaxDistinctTexts
};

inline constexpr std::size_t kBytesPerHeading = 700;
inline constexpr std::size_t kMaxDistinctTexts = 4000;

// An outline in UTF-8: one root heading, then headings of depth 2 to 5 whose texts repeat and contain one another
// ("Cat" and "Cat food"), mixing ASCII and Japanese. Bodies are ordinary sentences that now and then mention a
// heading and hold some "&", "<", ">" and a few inline tags.
std::string GenerateOutline(const OutlineShape& shape);

} // namespace quillmere
