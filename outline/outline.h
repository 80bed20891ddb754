#pragma once

#include "outline/cstring.h"
#include "outline/item_list.h"
#include "outline/link_table.h"
#include "outline/mbcs.h"
#include "outline/page_names.h"
#include "outline/text_link.h"

#include <span>
#include <string>
#include <vector>

using POSITION = COutlineItemList::iterator;

// One loaded outline: its items and what the exports of this load have done to them. Load fills it; each Export
// rewrites the items and names the pages; the page writers only read it.
struct COutline {
    COutlineItemList m_items; // every item, in document order
    std::vector<const COutlineItem*> m_headings; // the heading items, in document order; links name their index
    // The links inside each text item that has any, in text order. Kept beside the items, so that a mention costs
    // a few bytes and not an item of its own, and only the items that hold links pay for the table.
    CLinkTable m_links;
    CPageNames m_pageNames; // the names of the content pages of the last Export, shared by their items
    CodePage m_codePage = CodePage::Utf8;
    CString m_strSourcePath; // the loaded file
    CString m_strDir;        // its directory, with the trailing "/"
    CString m_strBaseName;   // the root heading's text: the prefix of the page names and the frameset's title
    CString m_strIndexFile;  // page names of the last Export, without directory
    CString m_strTreeFile;
    CString m_strStyleSheet; // the style sheet name that the pages of the last Export link
    // The style sheet name proposed for the outline as Load left it, in UTF-8, kept by its first Export, which
    // renames m_strBaseName after the first root heading.
    std::string m_strProposedStyleSheet;
    int m_nLastId = -1;      // the last id handed out; new items take the next ones
    bool m_bLoaded = false;  // at least one heading line was read
    bool m_bEscaped = false; // escaping, line breaks and paragraph marks are in the texts
    bool m_bNumbered = false; // heading numbers are in the heading texts
    bool m_bSmartLinked = false; // the smart link rule has decided every mention of this load

    // The prefix of the page names on disk: m_strBaseName made a safe file name (SafeFileName: "/" and NUL become
    // "_", and on Windows every character that its names refuse), so that no page can be written outside m_strDir.
    CString FilePrefix() const;
    // The path on disk of a page named by the export (a name that begins with FilePrefix()).
    std::string PagePath(const CString& pageName) const;
    std::span<const CTextLink> LinksOf(const COutlineItem& text) const { return m_links.Of(text); }
    // Adds links of a text item, in text order, that overlap none of those it has.
    void AddLinks(const COutlineItem& text, std::vector<CTextLink> links);
    // The next id, taken.
    int NextId() { return ++m_nLastId; }
};
