#include "html/page_file.h"

namespace {

void AppendHeading(std::string& out, const COutlineItem& item)
{
    const std::string level = std::to_string(item.m_nLevel <= 6 ? item.m_nLevel : 6);
    out += "<a name=\"";
    out += AnchorName(item.m_nId).str();
    out += "\"><hr></a><h";
    out += level;
    out += ">";
    out += item.m_strText.str();
    out += "</h";
    out += level;
    out += ">\n";
}

// Two texts compare equal character by character exactly when their bytes are equal, in either code page.
void AppendLink(std::string& out, const COutlineItem& item)
{
    const CPageName& targetPage = *item.m_pTargetPage;
    if (!(item.m_strPage == targetPage)) {
        AppendFrameLink(out, targetPage.str(), item.m_nTargetId, item.m_strText.str());
        return;
    }
    out += "<a href=\"#";
    out += AnchorName(item.m_nTargetId).str();
    out += "\">";
    out += item.m_strText.str();
    out += "</a>";
}

} // namespace

void COutlineConverter::WriteContents()
{
    if (m_items.empty()) return;
    CPageName current = m_items.front()->m_strPage;
    CPageFile file(*this);
    if (!file.Open(CString(current.str()))) return;
    const std::string head = PageHead(*this);
    file.WriteString(head);
    std::string out; // the output of the item in hand, reused from item to item
    for (const auto& item : m_items) {
        if (m_nSplitLevel > 0 && !(item->m_strPage == current)) {
            file.WriteString(kPageFoot);
            file.Close();
            current = item->m_strPage;
            if (!file.Open(CString(current.str()))) return;
            file.WriteString(head);
        }
        out.clear();
        switch (item->m_nKind) {
        case ITEM_HEADING: AppendHeading(out, *item); break;
        case ITEM_TEXT:
        case ITEM_TAG: out += item->m_strText.str(); break;
        case ITEM_LINK: AppendLink(out, *item); break;
        default: break;
        }
        file.WriteString(out);
    }
    file.WriteString(kPageFoot);
    file.Close();
}
