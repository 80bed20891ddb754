#pragma once

#include "outline/outline_converter.h"

#include <cstddef>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

// One heading as the pages of the modern layout place it.
struct CModernHeading {
    const COutlineItem* item = nullptr;
    int parent = -1;  // index of the enclosing heading, -1 for a root
    int depth = 1;    // 1 for a root; the nesting the tree shows, which the heading's element follows
    int page = 0;     // index of its content page
    std::string id;   // its id, unique on its page
};

// What a modern site is made from besides its items.
struct CModernSettings {
    CodePage codePage = CodePage::Utf8;
    bool numbered = false;       // the headings carry outline numbers
    std::string language;        // given by the user; empty: "ja" when the text holds kana or kanji, else "en"
    CString prefix;              // the prefix of every file name of the site
    bool useStyleSheet = false;  // the user's style sheet is linked after the default one
    CString styleSheet;          // its name, as given
    std::function<std::string(const CString& pageName)> diskName; // a page's file name on disk
};

// What the writers of the modern layout share, worked out once per export in one pass over the items. Every
// string is ready to be written into a page in the outline's code page.
struct CModernSite {
    std::vector<CModernHeading> headings;  // in outline order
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

    // The heading a link item leads to, found by the page-name field it points at; nullptr when none does.
    const CModernHeading* Target(const COutlineItem& link) const;

private:
    friend CModernSite BuildModernSite(const COutlineItemList&, const CModernSettings&);
    std::unordered_map<const CPageName*, std::size_t> m_byPageField;
};

// The element ids that every content page holds besides its headings' ids.
inline constexpr const char* kNavId = "qm-nav";
inline constexpr const char* kMainId = "qm-main";
inline constexpr const char* kPanelId = "qm-panel";

// Builds the site of items that the passes and the page assignment are done with.
CModernSite BuildModernSite(const COutlineItemList& items, const CModernSettings& settings);
