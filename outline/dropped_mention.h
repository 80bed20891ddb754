#pragma once

#include "outline/cstring.h"

#include <cstddef>
#include <memory>

// Why the smart link rule left a mention of a heading unlinked.
enum class MentionDrop {
    ShortHeading, // the heading is one character, or one or two ASCII characters
    CutWord,      // the mention begins or ends inside an ASCII word
    OwnHeading,   // the nearest heading is the one whose body holds the mention, and self links are off
    OtherChapter, // a section name, or a name in words of a heading inside a chapter, in another chapter
    NotReference, // a name in words of a section of the mention's chapter, mentioned in passing, not as a reference
    Repeated,     // the heading is linked already in this body
};

// A mention the smart rule left unlinked, for the link report.
struct CDroppedMention {
    int sourceId; // the heading whose body holds the mention
    int targetId; // the heading it would have linked to
    // The same two headings by their place among the outline's headings, counted from 0 in outline order; unlike the
    // ids these stay apart in an outline with several root headings, whose ids start again at each.
    std::size_t sourceHeading;
    std::size_t targetHeading;
    // The mention's bytes, escaped like the body: the heading's text when it was linked, shared by all the mentions
    // of one text.
    std::shared_ptr<const CString> text;
    MentionDrop reason;
};
