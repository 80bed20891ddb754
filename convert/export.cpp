#include "outline/outline_converter.h"
#include "outline/stdio_file.h"

#include <cstdio>

namespace {

// The root heading's text made fit for a file name in the source directory: no "/" can lead elsewhere and no NUL
// can cut the name short.
CString SafeFilePrefix(const CString& text)
{
    std::string s = text.str();
    for (char& c : s) {
        if (c == '/' || c == '\0') c = '_';
    }
    return CString(std::move(s));
}

} // namespace

void COutlineConverter::Export()
{
    if (m_items.empty()) return;
    m_failures.clear();
    m_bIndexWritten = false;

    m_strBaseName = m_items.front()->m_strText;
    m_strFilePrefix = SafeFilePrefix(m_strBaseName);
    m_strIndexFile = m_strFilePrefix + "index.html";
    m_strTreeFile = m_strFilePrefix + "tree.html";

    if (m_bAllowTags) SplitTags();
    EscapeText();
    BreakLines();
    MarkParagraphs();
    // From here on the texts are escaped; a later export must not escape them again, even if a write fails.
    m_bConverted = true;
    SortHeadings();
    LinkHeadings();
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
    const CString single = m_strFilePrefix + "content.html";
    int count = 0;
    CString current;
    for (const auto& item : m_items) {
        if (m_nSplitLevel == 0) {
            item->m_strPage = single;
            continue;
        }
        if (item->m_nKind == ITEM_HEADING && item->m_nLevel < m_nSplitLevel + 2) {
            ++count;
            char number[32];
            std::snprintf(number, sizeof number, "content%d.html", count);
            current = m_strFilePrefix + number;
        }
        item->m_strPage = current;
    }
}
