#pragma once

#include "outline/mbcs.h"

#include <string_view>
#include <vector>

namespace quillmere {

// Set in the flags MarkMentionEdges fills for a position where a mention may begin or end.
inline constexpr unsigned char kMentionEdge = 1;

// Marks, for every position 0 to text.size() of a text item, whether a mention of a heading may begin or end there:
// a character boundary that lies strictly inside no markup. In an escaped text item every "&" begins an entity that
// runs through the next ";" and every "<" a mark that runs through the next ">", so a heading "br", "p" or "amp"
// never cuts "<br>\n" or "&amp;" apart. flags is resized to text.size() + 1 and holds only kMentionEdge or 0.
void MarkMentionEdges(CodePage cp, std::string_view text, std::vector<unsigned char>& flags);

} // namespace quillmere
