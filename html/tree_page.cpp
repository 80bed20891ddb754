#include "html/page_file.h"

void COutlineConverter::WriteTree()
{
    // m_levelStack holds one entry per open "<ul>" above the root's parent id, in increasing order.
    m_levelStack.clear();
    CPageFile file(*this);
    if (!file.Open(m_strTreeFile)) return;
    std::string out; // the output of the heading in hand, reused from heading to heading
    for (const auto& item : m_items) {
        if (item->m_nKind != ITEM_HEADING) continue;
        const int p = item->m_nParentId;
        out.clear();
        if (m_levelStack.empty()) {
            m_levelStack.push_back(p);
            out += PageHead(*this);
        } else {
            // Climbing back stops at the bottom of the stack: after a second root a parent id can be missing.
            while (m_levelStack.back() > p && m_levelStack.size() > 1) {
                out += "</ul>\n";
                m_levelStack.pop_back();
            }
            if (m_levelStack.back() == p) {
                out += "<li>";
            } else {
                out += "<ul>\n<li>";
                m_levelStack.push_back(p);
            }
        }
        AppendFrameLink(out, item->m_strPage.str(), item->m_nId, item->m_strText.str());
        out += "\n";
        file.WriteString(out);
    }
    file.WriteString(kPageFoot);
    file.Close();
}
