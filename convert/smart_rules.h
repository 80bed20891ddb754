#pragma once

#include "outline/mbcs.h"

#include <string_view>
#include <vector>

// The tests of the smart link rule that look at one heading or one mention. The choice among headings of the same
// text is CNearestHeading's; the once-per-body rule is kept by the link step itself.

// Whether a heading text is too short to be linked: one character, or one or two ASCII characters. The text is
// escaped, so an entity ("&amp;") counts as the one character it stands for.
bool IsShortHeading(CodePage cp, std::string_view escapedText);

// Whether the mention [begin, end) of text cuts an ASCII word: its first character is an ASCII letter or digit and
// so is the character just before it, or the same at its last character and the one just after it. edges are the
// flags of MarkMentionEdges for text: a byte is a character of its own only where a character begins.
bool CutsWord(std::string_view text, const std::vector<unsigned char>& edges, std::size_t begin, std::size_t end);
