#include "html/modern_site.h"

#include "html/heading_ids.h"
#include "html/page_language.h"
#include "html/url_name.h"
#include "outline/encoding.h"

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

std::string EscapedAttribute(std::string_view text)
{
    std::string out;
    for (const char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '"': out += "&quot;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        default: out += c;
        }
    }
    return out;
}

} // namespace

const CModernHeading* CModernSite::Target(const COutlineItem& link) const
{
    const auto it = m_byPageField.find(link.m_pTargetPage);
    return it == m_byPageField.end() ? nullptr : &headings[it->second];
}

CModernSite BuildModernSite(const COutlineItemList& items, const CModernSettings& settings)
{
    const CodePage cp = settings.codePage;
    CModernSite site;
    bool japanese = false;
    for (const auto& item : items) {
        if (site.pages.empty() || !(item->m_strPage == site.pages.back())) {
            site.pages.push_back(item->m_strPage);
            site.pageSections.push_back(-1);
        }
        if (settings.language.empty() && !japanese && (item->m_nKind == ITEM_TEXT || item->m_nKind == ITEM_HEADING))
            japanese = HoldsJapanese(cp, item->m_strText.str());
        if (item->m_nKind != ITEM_HEADING) continue;
        site.m_byPageField.emplace(&item->m_strPage, site.headings.size());
        if (site.pageSections.back() < 0) site.pageSections.back() = static_cast<int>(site.headings.size());
        site.headings.push_back({item.get(), -1, 1, static_cast<int>(site.pages.size()) - 1, {}});
    }
    PlaceInTree(site.headings);
    GiveIds(site.headings, cp, settings.numbered);

    const auto href = [&](const CString& name) { return PercentEncoded(settings.diskName(name)); };
    for (const CPageName& page : site.pages) site.pageHrefs.push_back(href(CString(page.str())));
    site.codePage = cp;
    site.language = EscapedAttribute(!settings.language.empty() ? settings.language : japanese ? "ja" : "en");
    site.charset = cp == CodePage::Utf8 ? "UTF-8" : "Shift_JIS";
    site.title = items.empty() ? std::string() : items.front()->m_strText.str();
    site.contentsLabel = site.language.starts_with("ja") ? Utf8ToCodePage(cp, "目次") : "Contents";
    site.styleSheetName = settings.prefix + "site.css";
    site.scriptName = settings.prefix + "tree.js";
    site.treePageName = settings.prefix + "tree.html";
    site.startPageName = settings.prefix + "index.html";
    site.styleSheetHref = href(site.styleSheetName);
    site.scriptHref = href(site.scriptName);
    site.treePageHref = href(site.treePageName);
    if (settings.useStyleSheet) site.userStyleSheetHref = EscapedAttribute(settings.styleSheet.str());
    return site;
}
