#pragma once

#include "outline/cstring.h"

// Which mentions of heading texts in the body become cross-links.
enum class LinkRule {
    All,   // every mention, longest heading text first, no overlaps
    Smart, // as All, but only the mentions a reader can trust (see convert/smart_links.h)
    None,  // no cross-links
};

// Why the smart rule left a mention of a heading unlinked.
enum class MentionDrop {
    ShortHeading, // the heading is one character, or at most two ASCII characters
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
