#pragma once

#include "html/page_urls.h"
#include "outline/outline.h"
#include "quillmere/options.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace quillmere {

// The deepest nesting the tree shows: a heading deeper in the outline is shown under its ancestor at this depth,
// beside the others as deep, so that no outline can make a browser nest thousands of lists.
inline constexpr int kDeepestNesting = 100;

// One heading as the pages of the modern layout place it.
struct CModernHeading {
    const COutlineItem* item = nullptr;
    int parent = -1;  // index of the enclosing heading as the tree shows it, -1 for a root
    int depth = 1;    // 1 for a root; the nesting the tree shows, at most kDeepestNesting + 1
    int page = 0;     // index of its content page
    int level = 1;    // its element, h1 to h6: h1 for the first heading of its page, the others by their depth below it
    std::string id;   // its id, unique on its page
    bool anchored = true; // it carries its numeric anchor: no heading before it on its page has the same one
};

// The pages' own words, in their language: the link past the sidebar, the labels of the breadcrumb, of a heading's
// link to itself, of the links to the previous and the next page, and of the search box.
struct CModernWords {
    std::string skip, breadcrumb, anchor, pager, previous, next, search;
};

// What the writers of the modern layout share, worked out once per export in one pass over the items. Every
// string is ready to be written into a page in the outline's code page.
struct CModernSite {
    std::vector<CModernHeading> headings;  // in outline order, one per heading of COutline::m_headings
    std::vector<CPageName> pages;          // content page names in order
    std::vector<int> pageSections;         // of each page, the index of its first heading, or -1
    std::size_t startPage = 0;             // where the site opens: the first page with body text, else the first
    std::vector<std::size_t> treeFiles;    // the first heading of each file of the tree's headings, then their count
    CodePage codePage = CodePage::Utf8;
    std::string language;                  // the value of <html lang>
    std::string charset;                   // "UTF-8" or "Shift_JIS"
    std::string title;                     // the root heading's text as the pages show it
    std::string contentsLabel;             // "目次" or "Contents"
    CModernWords words;
    std::string styleSheetHref;            // the default style sheet
    std::string userStyleSheetHref;        // the user's, escaped for an attribute; empty when not linked
    std::string scriptHref;                // the tree script
    std::string treePageHref;              // the plain tree page
    std::string prefixHref;                // the file prefix as links name it, in front of every file's suffix
    CString filePrefix;                    // the prefix of every file name (COutline::FilePrefix)
    std::optional<CPageUrls> urls;         // the pages as links name them
    CString styleSheetName, scriptName, treePageName, startPageName; // names of the shared files, in the prefix
};

// The element ids that every content page holds besides its headings' ids.
inline constexpr const char* kNavId = "qm-nav";
inline constexpr const char* kMainId = "qm-main";
inline constexpr const char* kPanelId = "qm-panel";

// The names of the files of the tree's headings and of the search index, by number from 0: the prefix, then
// "tree1.js", "search1.js", "searchtext1.js" and so on. The tree script composes the same names.
CString TreeFileName(const CModernSite& site, std::size_t file);
CString SearchFileName(const CModernSite& site);
CString SearchTermsFileName(const CModernSite& site, std::size_t file);
CString SearchTextsFileName(const CModernSite& site, std::size_t file);

// How many files the modern layout writes for an outline with that many content pages, counted before they are
// written: the start page, the content pages, the plain tree page, the tree script and its files of headings, the
// search index's files and the default style sheet.
std::size_t ModernSiteFileCount(const COutline& outline, std::size_t contentPages);

// Builds the site of an outline whose passes and page assignment are done. The language is options.language, or
// "ja" when the text holds kana or kanji, else "en"; the user's style sheet is linked when options.useStyleSheet
// is set and its name is not empty.
CModernSite BuildModernSite(const COutline& outline, const ExportOptions& options);

} // namespace quillmere
