#include "convert/smart_links.h"
#include "outline/outline_converter.h"
#include "outline/stdio_file.h"

#include <cstdio>

void COutlineConverter::Export()
{
    if (m_items.empty()) return;
    m_failures.clear();
    m_bIndexWritten = false;

    m_strBaseName = m_items.front()->m_strText;
    const CString prefix = FilePrefix();
    m_strIndexFile = prefix + "index.html";
    m_strTreeFile = prefix + "tree.html";

    if (m_bAllowTags) SplitTags();
    EscapeText();
    BreakLines();
    MarkParagraphs();
    // From here on the texts are escaped; a later export must not escape them again, even if a write fails.
    m_bConverted = true;
    m_droppedMentions.clear();
    if (m_linkRule == LinkRule::All) {
        SortHeadings();
        LinkHeadings();
    } else if (m_linkRule == LinkRule::Smart) {
        LinkSmart(*this);
    }
    if (m_bNumberItems) NumberHeadings();
    AssignPages();
    try {
        WriteIndex();
        WriteContents();
        WriteTree();
    } catch (const CFileException& e) {
        // A write error ends the export: the later pages are not written.
        m_failures.push_back({e.Path(), e.Reason()});
    }
}

void COutlineConverter::AssignPages()
{
    const CString prefix = FilePrefix();
    const CPageName single((prefix + "content.html").str());
    int count = 0;
    CPageName current;
    for (const auto& item : m_items) {
        if (m_nSplitLevel == 0) {
            item->m_strPage = single;
            continue;
        }
        if (item->m_nKind == ITEM_HEADING && item->m_nLevel < m_nSplitLevel + 2) {
            ++count;
            char number[32];
            std::snprintf(number, sizeof number, "content%d.html", count);
            current = CPageName((prefix + number).str());
        }
        item->m_strPage = current;
    }
}
