#pragma once

#include "outline/outline_converter.h"

#include <cstddef>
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

// What the writers of the modern layout share, worked out once per export in one pass over the items.
struct CModernSite {
    std::vector<CModernHeading> headings;  // in outline order
    std::vector<CPageName> pages;          // content page names in order
    std::string language;                  // the value of <html lang>

    // The heading a link item leads to, found by the page-name field it points at; nullptr when none does.
    const CModernHeading* Target(const COutlineItem& link) const;

private:
    friend CModernSite BuildModernSite(const COutlineItemList&, CodePage, bool, const std::string&);
    std::unordered_map<const CPageName*, std::size_t> m_byPageField;
};

// The element ids that every content page holds besides its headings' ids.
inline constexpr const char* kNavId = "qm-nav";
inline constexpr const char* kMainId = "qm-main";
inline constexpr const char* kPanelId = "qm-panel";

// Builds the site of items that the passes and the page assignment are done with. numbered: the headings carry
// outline numbers; language: the given language, or empty for "ja" when the text holds kana or kanji, else "en".
CModernSite BuildModernSite(const COutlineItemList& items, CodePage cp, bool numbered, const std::string& language);
