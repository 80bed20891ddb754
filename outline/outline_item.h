#pragma once

#include "outline/cstring.h"
#include "outline/page_name.h"

#include <string>

namespace quillmere {

enum {
    ITEM_HEADING = 10,
    ITEM_TEXT = 20,
    ITEM_TAG = 40,
};

// One entry of the converter's flat item list. Nesting is not stored as a tree: every item carries its own id and
// the id of the heading that encloses it, and the passes rebuild the structure from those numbers. The links of a
// text item are kept beside it, in the outline (COutline::LinksOf).
class COutlineItem {
public:
    COutlineItem() = default;
    // The outline refers to items by address, so items never move or copy.
    COutlineItem(const COutlineItem&) = delete;
    COutlineItem& operator=(const COutlineItem&) = delete;

    CPageName m_page;                         // name of the content page that holds the item
    int m_nLevel = 0;                       // headings: number of leading dots, 1 for the root
    int m_nKind = 0;
    int m_nParentId = -1;                   // id of the enclosing heading; -1 for the root
    int m_nId = -1;
    CString m_strText;
};

// How a heading is addressed inside its page: its id with at least six digits, "000042" for 42.
CString AnchorName(int id);
// Appends AnchorName(id) to out, as the page writers write one per heading and per link.
void AppendAnchorName(std::string& out, int id);

} // namespace quillmere
