#include "html/modern_site.h"

#include "html/heading_ids.h"
#include "html/page_language.h"

namespace {

// The headings' places in the tree, from their parent ids: the stack holds the parent id of the first heading and
// then the id of each heading whose children are open, with the index of that heading beside it. Climbing back
// stops at the bottom, where a second root leaves a parent id missing.
void PlaceInTree(std::vector<CModernHeading>& headings)
{
    std::vector<std::pair<int, int>> open; // parent id, index of that heading (-1 below the first)
    for (std::size_t i = 0; i < headings.size(); ++i) {
        const int p = headings[i].item->m_nParentId;
        if (open.empty()) {
            open.emplace_back(p, -1);
        } else {
            while (open.back().first > p && open.size() > 1) open.pop_back();
            if (open.back().first != p) open.emplace_back(p, static_cast<int>(i) - 1);
        }
        headings[i].parent = open.back().second;
        headings[i].depth = static_cast<int>(open.size());
    }
}

// Gives the ids page by page: a page's numeric anchors and element ids are reserved before its headings' ids.
void GiveIds(std::vector<CModernHeading>& headings, CodePage cp, bool numbered)
{
    for (std::size_t first = 0; first < headings.size();) {
        std::size_t end = first;
        while (end < headings.size() && headings[end].page == headings[first].page) ++end;
        CPageIds ids{kNavId, kMainId, kPanelId};
        for (std::size_t i = first; i < end; ++i) ids.Reserve(AnchorName(headings[i].item->m_nId).str());
        for (std::size_t i = first; i < end; ++i)
            headings[i].id = ids.Unique(HeadingIdBase(cp, headings[i].item->m_strText.str(), numbered));
        first = end;
    }
}

} // namespace

const CModernHeading* CModernSite::Target(const COutlineItem& link) const
{
    const auto it = m_byPageField.find(link.m_pTargetPage);
    return it == m_byPageField.end() ? nullptr : &headings[it->second];
}

CModernSite BuildModernSite(const COutlineItemList& items, CodePage cp, bool numbered, const std::string& language)
{
    CModernSite site;
    bool japanese = false;
    for (const auto& item : items) {
        if (site.pages.empty() || !(item->m_strPage == site.pages.back())) site.pages.push_back(item->m_strPage);
        if (language.empty() && !japanese && (item->m_nKind == ITEM_TEXT || item->m_nKind == ITEM_HEADING))
            japanese = HoldsJapanese(cp, item->m_strText.str());
        if (item->m_nKind != ITEM_HEADING) continue;
        site.m_byPageField.emplace(&item->m_strPage, site.headings.size());
        site.headings.push_back({item.get(), -1, 1, static_cast<int>(site.pages.size()) - 1, {}});
    }
    PlaceInTree(site.headings);
    GiveIds(site.headings, cp, numbered);
    site.language = !language.empty() ? language : japanese ? "ja" : "en";
    return site;
}
