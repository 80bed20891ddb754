#pragma once

#include "outline/mbcs.h"

#include <string_view>
#include <vector>

// The tests of the smart link rule that look at one heading or one mention. The choice among headings of the same
// name is CNearestHeading's; the chapter and once-per-body rules are kept by the link step itself.

// How long an escaped text is to a reader: its characters, an entity ("&amp;") counting as the one it stands for,
// and whether all of them are ASCII.
struct TextSize {
    std::size_t characters = 0;
    bool ascii = true;
};
// Counts no further than limit characters.
TextSize MeasureText(CodePage cp, std::string_view escapedText, std::size_t limit);

// Whether a heading text is too short to be linked: one character, or one or two ASCII characters.
bool IsShortHeading(CodePage cp, std::string_view escapedText);

// Whether the mention [begin, end) of text cuts a word: its first character is an ASCII letter, digit or "_" and
// so is the character just before it, or the same at its last character and the one just after it. ".", "/" and
// "-" between two such characters join them into one name ("ld.so", "sys/ipc.h", "--print-size"), and so does a
// run of dashes before a word ("--all"); a mention that begins with "-" cuts what stands right before it when that
// is such a character or another "-" ("-bc" of "bug-bc", "-batch" of "--batch"). edges are the flags of
// MarkMentionEdges for text: a byte is a character of its own only where a character begins.
bool CutsWord(std::string_view text, const std::vector<unsigned char>& edges, std::size_t begin, std::size_t end);
