#include "convert/mention_rules.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace quillmere {

namespace {

static_assert(kMentionEdge == 1, "the boundaries are marked as the low bit of each byte");

// Marks every byte of text that begins a UTF-8 character (any but 10xxxxxx) with kMentionEdge and the others with 0,
// eight bytes at a time: written a byte at a time through the vector, the loop reloaded the vector's data at every
// byte, since a byte written may alias anything.
void MarkUtf8Boundaries(std::string_view text, unsigned char* flags)
{
    constexpr std::uint64_t kTopTwoBits = 0xC0C0C0C0C0C0C0C0ULL;
    constexpr std::uint64_t kContinuation = 0x8080808080808080ULL;
    constexpr std::uint64_t kLowBits = 0x0101010101010101ULL;
    const char* const bytes = text.data();
    const std::size_t size = text.size();
    std::size_t i = 0;
    for (; i + sizeof(std::uint64_t) <= size; i += sizeof(std::uint64_t)) {
        std::uint64_t word;
        std::memcpy(&word, bytes + i, sizeof word);
        // A byte of the result is 0 exactly where the byte's top two bits are 10; its bit 7 or 6 is set elsewhere,
        // and each is shifted down to the byte's bit 0.
        const std::uint64_t other = (word & kTopTwoBits) ^ kContinuation;
        const std::uint64_t marks = ((other >> 7) | (other >> 6)) & kLowBits;
        std::memcpy(flags + i, &marks, sizeof marks);
    }
    for (; i < size; ++i)
        flags[i] = (static_cast<unsigned char>(bytes[i]) & 0xC0) != 0x80 ? kMentionEdge : 0;
}

} // namespace

void MarkMentionEdges(CodePage cp, std::string_view text, std::vector<unsigned char>& flags)
{
    if (cp == CodePage::Utf8) {
        flags.resize(text.size() + 1);
        MarkUtf8Boundaries(text, flags.data());
    } else {
        flags.assign(text.size() + 1, 0);
        for (std::size_t i = 0; i < text.size(); i += CharLength(cp, text, i)) flags[i] = kMentionEdge;
    }
    flags[text.size()] = kMentionEdge;
    // The next "&" and the next "<" are each found with a fast byte search; most texts hold few of either.
    std::size_t amp = text.find('&');
    std::size_t lt = text.find('<');
    for (std::size_t i = std::min(amp, lt); i != std::string_view::npos; i = std::min(amp, lt)) {
        const std::size_t close = text.find(text[i] == '&' ? ';' : '>', i + 1);
        const std::size_t last = close == std::string_view::npos ? text.size() : close;
        std::fill(flags.data() + i + 1, flags.data() + last + 1, 0);
        if (last + 1 >= text.size()) break;
        if (amp <= last) amp = text.find('&', last + 1);
        if (lt <= last) lt = text.find('<', last + 1);
    }
}

} // namespace quillmere
