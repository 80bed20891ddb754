#pragma once

#include "outline/outline.h"
#include "quillmere/options.h"

#include <cstddef>
#include <string>
#include <vector>

// One heading as the pages of the modern layout place it.
struct CModernHeading {
    const COutlineItem* item = nullptr;
    int parent = -1;  // index of the enclosing heading, -1 for a root
    int depth = 1;    // 1 for a root; the nesting the tree shows, which the heading's element follows
    int page = 0;     // index of its content page
    std::string id;   // its id, unique on its page
    bool anchored = true; // it carries its numeric anchor: no heading before it on its page has the same one
};

// What the writers of the modern layout share, worked out once per export in one pass over the items. Every
// string is ready to be written into a page in the outline's code page.
struct CModernSite {
    std::vector<CModernHeading> headings;  // in outline order, one per heading of COutline::m_headings
    std::vector<CPageName> pages;          // content page names in order
    std::vector<std::string> pageHrefs;    // the same, percent-encoded for links
    std::vector<int> pageSections;         // of each page, the index of its first heading, or -1
    CodePage codePage = CodePage::Utf8;
    std::string language;                  // the value of <html lang>
    std::string charset;                   // "UTF-8" or "Shift_JIS"
    std::string title;                     // the root heading's text as the pages show it
    std::string contentsLabel;             // "目次" or "Contents"
    std::string styleSheetHref;            // the default style sheet
    std::string userStyleSheetHref;        // the user's, escaped for an attribute; empty when not linked
    std::string scriptHref;                // the tree script
    std::string treePageHref;              // the plain tree page
    CString styleSheetName, scriptName, treePageName, startPageName; // names of the shared files, in the prefix
};

// The element ids that every content page holds besides its headings' ids.
inline constexpr const char* kNavId = "qm-nav";
inline constexpr const char* kMainId = "qm-main";
inline constexpr const char* kPanelId = "qm-panel";

// Builds the site of an outline whose passes and page assignment are done. The language is options.language, or
// "ja" when the text holds kana or kanji, else "en"; the user's style sheet is linked when options.useStyleSheet
// is set and its name is not empty.
CModernSite BuildModernSite(const COutline& outline, const ExportOptions& options);
