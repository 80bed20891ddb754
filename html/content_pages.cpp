#include "html/page_file.h"

namespace {

void AppendHeading(std::string& out, const COutlineItem& item)
{
    const std::string tag = "h" + std::to_string(item.m_nLevel <= 6 ? item.m_nLevel : 6);
    out += "<a name=\"";
    out += AnchorName(item.m_nId).str();
    out += "\"><hr></a><" + tag + ">";
    out += item.m_strText.str();
    out += "</" + tag + ">\n";
}

void AppendLink(std::string& out, const COutlineItem& item, CodePage cp)
{
    const CString& targetPage = *item.m_pTargetPage;
    if (_mbscmp(cp, item.m_strPage, targetPage) == 0) {
        out += "<a href=\"#";
        out += AnchorName(item.m_nTargetId).str();
        out += "\">";
    } else {
        out += "<a href=\"";
        out += targetPage.str();
        out += "#";
        out += AnchorName(item.m_nTargetId).str();
        out += "\" target=content>";
    }
    out += item.m_strText.str();
    out += "</a>";
}

} // namespace

void COutlineConverter::WriteContents()
{
    if (m_items.empty()) return;
    CString current = m_items.front()->m_strPage;
    CPageFile file(*this);
    if (!file.Open(current)) return;
    const std::string head = PageHead(*this);
    file.WriteString(head);
    // Item outputs are gathered and handed on in blocks; the file itself writes in large blocks too.
    std::string out;
    for (const auto& item : m_items) {
        if (m_nSplitLevel > 0 && _mbscmp(m_codePage, item->m_strPage, current) != 0) {
            out += kPageFoot;
            file.WriteString(out);
            out.clear();
            file.Close();
            current = item->m_strPage;
            if (!file.Open(current)) return;
            out += head;
        }
        switch (item->m_nKind) {
        case ITEM_HEADING: AppendHeading(out, *item); break;
        case ITEM_TEXT:
        case ITEM_TAG: out += item->m_strText.str(); break;
        case ITEM_LINK: AppendLink(out, *item, m_codePage); break;
        default: break;
        }
        if (out.size() >= (1U << 16)) {
            file.WriteString(out);
            out.clear();
        }
    }
    out += kPageFoot;
    file.WriteString(out);
    file.Close();
}
