#pragma once

#include "outline/outline.h"

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

namespace quillmere {

// A byte range [begin, end) of a text item that is cut out into an item of its own with the given id; the text item
// made of what follows the range takes the next id.
// Positions take 32 bits, as those of links do, so that a body of many elements keeps its cuts small.
struct CTextCut {
    std::uint32_t begin;
    std::uint32_t end;
    int id;
};

// A cut whose piece and rest take the next two ids of the outline, as cutting one piece at a time does.
CTextCut NextCut(COutline& outline, std::size_t begin, std::size_t end);

// Cuts the text item at pos at each of the ranges, which are in order and do not overlap. The item keeps the text
// before the first range; after it come, for each range, the item that makePiece makes of the range's bytes and a
// new text item with the bytes up to the next range, both with the parent id of the item cut. This is what cutting
// one piece at a time, and going on with the rest, gives, but every byte is copied once. The item's links, which no
// range overlaps, go with the text that holds them.
// Returns the position of the last text item made, or pos when there are no ranges.
POSITION CutTextItem(COutline& outline, POSITION pos, const std::vector<CTextCut>& cuts,
                     const std::function<void(COutlineItem& piece, std::string_view bytes)>& makePiece);

} // namespace quillmere
