#pragma once

#include "outline/cstring.h"

// Why the smart link rule left a mention of a heading unlinked.
enum class MentionDrop {
    ShortHeading, // the heading is one character, or one or two ASCII characters
    CutWord,      // the mention begins or ends inside an ASCII word
    OwnHeading,   // the nearest heading is the one whose body holds the mention, and self links are off
    Repeated,     // the heading is linked already in this body
};

// A mention the smart rule left unlinked, for the link report.
struct CDroppedMention {
    int sourceId; // the heading whose body holds the mention
    int targetId; // the heading it would have linked to
    CString text; // the mention's bytes, escaped like the body
    MentionDrop reason;
};
