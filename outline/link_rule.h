#pragma once

// Which mentions of heading texts in the body become cross-links.
enum class LinkRule {
    All,   // every mention, longest heading text first, no overlaps
    Smart, // as All, but only the mentions a reader can trust (see convert/smart_links.h)
    None,  // no cross-links
};
