#pragma once

#include "quillmere/options.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace quillmere {

// The export options a fuzz input chooses with one byte: bit 0 tags, bit 1 numbering, bits 2-3 the split level,
// bit 4 the style sheet link, bit 5 no self-links, bits 6-7 both set the smart link rule. Bits 6-7 of the first
// option byte also choose the encoding mode (both set: auto).
struct FuzzOptions {
    bool allowTags = false;
    bool numberItems = false;
    int splitLevel = 0;
    bool useStyleSheet = false;
    bool noSelfLinks = false;
    LinkRule links = LinkRule::All;

    static FuzzOptions FromByte(std::uint8_t b);
    // The options the way the Export command sets them; the style sheet is the one proposed for the outline.
    ExportOptions ForExport() const;
};

EncodingMode EncodingFromByte(std::uint8_t b);

// Reads option bytes off the front of a fuzz input; a short input reads as zero bytes, the rest is the outline.
class FuzzInput {
public:
    FuzzInput(const std::uint8_t* data, std::size_t size) : m_rest(reinterpret_cast<const char*>(data), size) {}

    std::uint8_t TakeByte();
    std::string_view Rest() const { return m_rest; }

private:
    std::string_view m_rest;
};

} // namespace quillmere
