#include "convert/item_split.h"
#include "convert/mention_rules.h"

#include <string_view>
#include <unordered_map>

void COutlineConverter::SortHeadings()
{
    // Longest text first, equal lengths in ascending character order, equal texts with the later heading first.
    // Outlines repeat their heading texts, so the distinct texts are sorted and each brings its headings along.
    std::unordered_map<std::string_view, std::vector<COutlineItem*>> byText;
    std::vector<std::string_view> texts;
    for (const auto& item : m_items) {
        if (item->m_nKind != ITEM_HEADING) continue;
        auto [it, added] = byText.try_emplace(item->m_strText.str());
        if (added) texts.push_back(it->first);
        it->second.push_back(item.get());
    }
    const CodePage cp = m_codePage;
    std::sort(texts.begin(), texts.end(), [cp](std::string_view a, std::string_view b) {
        if (a.size() != b.size()) return a.size() > b.size();
        return _mbscmp(cp, a, b) < 0;
    });
    m_headings.clear();
    for (const std::string_view text : texts) {
        const std::vector<COutlineItem*>& same = byText[text];
        m_headings.insert(m_headings.end(), same.rbegin(), same.rend());
    }
}

void COutlineConverter::LinkHeading(COutlineItem& heading)
{
    const std::string_view target(heading.m_strText.str());
    std::vector<unsigned char> edges;
    for (auto pos = m_items.begin(); pos != m_items.end(); ++pos) {
        COutlineItem& item = **pos;
        if (item.m_nKind != ITEM_TEXT) continue;
        if (m_bNoSelfLinks && item.m_nParentId == heading.m_nId) continue;
        // Every mention is cut at once; each rest item starts where a mention ends, on a character boundary and
        // outside markup, so searching the one text from there finds what searching each rest item would.
        const std::string_view text(item.m_strText.str());
        std::size_t p = text.find(target);
        if (p == std::string_view::npos) continue;
        MarkMentionEdges(m_codePage, text, edges);
        std::vector<CTextCut> cuts;
        while (p != std::string_view::npos) {
            if (edges[p] == kMentionEdge && edges[p + target.size()] == kMentionEdge) {
                cuts.push_back(NextCut(*this, p, p + target.size()));
                p = text.find(target, p + target.size());
            } else {
                p = text.find(target, p + 1);
            }
        }
        pos = CutTextItem(*this, pos, cuts,
                          [&heading](COutlineItem& link, std::string_view bytes) { MakeLinkItem(link, bytes, heading); });
    }
}
