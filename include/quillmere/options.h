#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

namespace quillmere {

// What a user chooses for Load and Export, with the defaults a user gets in the dialog and the command.

// How Load picks the code page: from the bytes (UTF-8 when the whole file is valid UTF-8, otherwise CP932), or forced.
enum class EncodingMode { Auto, Utf8, Cp932 };

// How the pages of a site are laid out: the frameset page with the tree and content frames, or content pages that
// each show the tree in a sidebar of their own.
enum class Layout { Frameset, Modern };

// Which mentions of heading texts in the body become cross-links.
enum class LinkRule {
    All,   // every mention, longest heading text first, no overlaps
    Smart, // as All, but only the mentions a reader can trust (see convert/smart_links.h)
    None,  // no cross-links
};

// Everything a user chooses for one export.
struct ExportOptions {
    // Heading levels below the root that begin a content page of their own, 0 to 3; 0 writes one content page.
    int splitLevel = 1;
    // Pass HTML elements typed in the body through as markup.
    bool allowTags = true;
    // Put outline numbers ("2.1 ") in front of the heading texts.
    bool numberItems = false;
    // Leave a heading's mentions in its own body unlinked.
    bool noSelfLinks = true;
    // Which mentions of headings become cross-links.
    LinkRule links = LinkRule::All;
    // The link rule Smart: keep the mentions it leaves unlinked, for the link report.
    bool keepDroppedMentions = false;
    // Link the style sheet from the tree and content pages.
    bool useStyleSheet = true;
    // The style sheet's name as the pages link it, in UTF-8, also when empty; none: the name proposed for the
    // outline (OutlineSummary::styleSheet).
    std::optional<std::string> styleSheet;
    // The layout of the site.
    Layout layout = Layout::Frameset;
    // The value of <html lang> in the modern layout; empty: "ja" when the text holds kana or kanji, else "en".
    std::string language;
    // Write the linked style sheet from the default style when no file of its name exists yet.
    bool writeStyleSheet = false;
    // Called after each page is written with the pages written so far and the pages to write in all.
    std::function<void(std::size_t written, std::size_t total)> progress;
};

} // namespace quillmere
