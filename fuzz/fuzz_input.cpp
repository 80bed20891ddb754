/*
 * Decodes the leading bytes of a fuzz input into export options and an encoding mode.
 */
#include "fuzz/fuzz_input.h"

namespace quillmere {

FuzzOptions FuzzOptions::FromByte(std::uint8_t b)
{
    FuzzOptions o;
    o.allowTags = (b & 0x01) != 0;
    o.numberItems = (b & 0x02) != 0;
    o.splitLevel = (b >> 2) & 0x03;
    o.useStyleSheet = (b & 0x10) != 0;
    o.noSelfLinks = (b & 0x20) != 0;
    // Only 3 gives Smart; 1 and 2 keep All, and EncodingFromByte reads them as forced encodings.
    // Byte 0xC6 gives numbering, split level 1, Smart and, as encoding, Auto.
    o.links = (b >> 6) == 3 ? LinkRule::Smart : LinkRule::All;
    return o;
}

ExportOptions FuzzOptions::ForExport() const
{
    ExportOptions options;
    options.splitLevel = splitLevel;
    options.allowTags = allowTags;
    options.numberItems = numberItems;
    options.noSelfLinks = noSelfLinks;
    options.useStyleSheet = useStyleSheet;
    options.links = links;
    return options;
}

EncodingMode EncodingFromByte(std::uint8_t b)
{
    switch (b >> 6) {
    case 1: return EncodingMode::Utf8;
    case 2: return EncodingMode::Cp932;
    default: return EncodingMode::Auto;
    }
}

std::uint8_t FuzzInput::TakeByte()
{
    // An empty input leaves the view untouched, as remove_prefix past the end is undefined.
    if (m_rest.empty()) return 0;
    const auto b = static_cast<std::uint8_t>(m_rest.front());
    m_rest.remove_prefix(1);
    return b;
}

} // namespace quillmere
