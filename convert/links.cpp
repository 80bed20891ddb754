#include "convert/item_split.h"
#include "convert/mention_rules.h"

#include <algorithm>

void COutlineConverter::SortHeadings()
{
    m_headings.clear();
    for (const auto& item : m_items) {
        if (item->m_nKind == ITEM_HEADING) m_headings.push_back(item.get());
    }
    // Longest text first, equal lengths in ascending character order, equal texts with the later heading first:
    // a stable sort of the headings taken from the end of the outline.
    std::reverse(m_headings.begin(), m_headings.end());
    const CodePage cp = m_codePage;
    std::stable_sort(m_headings.begin(), m_headings.end(), [cp](const COutlineItem* a, const COutlineItem* b) {
        const int la = a->m_strText.GetLength();
        const int lb = b->m_strText.GetLength();
        if (la != lb) return la > lb;
        return _mbscmp(cp, a->m_strText, b->m_strText) < 0;
    });
}

void COutlineConverter::LinkHeading(COutlineItem& heading)
{
    const std::string_view target(heading.m_strText.str());
    for (auto pos = m_items.begin(); pos != m_items.end(); ++pos) {
        COutlineItem& item = **pos;
        if (item.m_nKind != ITEM_TEXT) continue;
        if (m_bNoSelfLinks && item.m_nParentId == heading.m_nId) continue;
        // Every mention is cut at once; each rest item starts where a mention ends, on a character boundary and
        // outside markup, so searching the one text from there finds what searching each rest item would.
        const std::string_view text(item.m_strText.str());
        CMentionRules rules(m_codePage, text);
        std::vector<CTextCut> cuts;
        for (std::size_t p = text.find(target); p != std::string_view::npos;) {
            if (rules.IsMention(p, p + target.size())) {
                cuts.push_back(NextCut(*this, p, p + target.size()));
                p = text.find(target, p + target.size());
            } else {
                p = text.find(target, p + 1);
            }
        }
        pos = CutTextItem(*this, pos, cuts, [&heading](COutlineItem& link, std::string_view bytes) {
            link.m_nKind = ITEM_LINK;
            link.m_strText = CString(bytes);
            link.m_nTargetId = heading.m_nId;
            link.m_pTargetPage = &heading.m_strPage;
        });
    }
}
