#include "html/modern_site.h"

#include "html/heading_ids.h"
#include "html/page_language.h"
#include "html/attribute_value.h"
#include "html/page_url.h"
#include "html/page_urls.h"
#include "outline/encoding.h"
#include "outline/parent_climb.h"

namespace {

// The headings' places in the tree, by the climb over their parent ids that the tree page follows. Beside each
// open level stands the index of the heading that opened it: the heading just before its first child.
void PlaceInTree(std::vector<CModernHeading>& headings)
{
    CParentClimb climb;
    std::vector<int> parents;
    for (std::size_t i = 0; i < headings.size(); ++i) {
        const CParentClimb::Step step = climb.Enter(headings[i].item->m_nParentId);
        parents.resize(parents.size() - step.closed);
        if (step.opened) parents.push_back(static_cast<int>(i) - 1);
        headings[i].parent = parents.back();
        headings[i].depth = static_cast<int>(climb.Depth());
    }
}

// Gives the ids page by page: a page's numeric anchors and element ids are reserved before its headings' ids. After
// a second root the numeric anchors repeat; only the first heading of a page with one carries it, as the first
// anchor of a name is the one a browser goes to.
void GiveIds(std::vector<CModernHeading>& headings, CodePage cp, bool numbered)
{
    for (std::size_t first = 0; first < headings.size();) {
        std::size_t end = first;
        while (end < headings.size() && headings[end].page == headings[first].page) ++end;
        CPageIds ids({kNavId, kMainId, kPanelId}, 2 * (end - first));
        for (std::size_t i = first; i < end; ++i)
            headings[i].anchored = ids.Reserve(AnchorName(headings[i].item->m_nId).str());
        for (std::size_t i = first; i < end; ++i)
            headings[i].id = ids.Unique(HeadingIdBase(cp, headings[i].item->m_strText.str(), numbered));
        first = end;
    }
}

std::string AttributeValue(std::string_view text)
{
    std::string value;
    AppendAttributeValue(value, text);
    return value;
}

} // namespace

CModernSite BuildModernSite(const COutline& outline, const ExportOptions& options)
{
    const CodePage cp = outline.m_codePage;
    CModernSite site;
    bool japanese = false;
    for (const auto& item : outline.m_items) {
        if (site.pages.empty() || !(item->m_page == site.pages.back())) {
            site.pages.push_back(item->m_page);
            site.pageSections.push_back(-1);
        }
        // Every kind of item is read: a later export cuts tags out of text items at character boundaries, so the
        // answer stays the same from export to export.
        if (options.language.empty() && !japanese) japanese = HoldsJapanese(cp, item->m_strText.str());
        if (item->m_nKind != ITEM_HEADING) continue;
        if (site.pageSections.back() < 0) site.pageSections.back() = static_cast<int>(site.headings.size());
        site.headings.push_back({item, -1, 1, static_cast<int>(site.pages.size()) - 1, {}, true});
    }
    PlaceInTree(site.headings);
    GiveIds(site.headings, cp, outline.m_bNumbered);

    const CPageUrls urls(outline);
    const auto href = [&](const CString& name) {
        std::string url;
        urls.Append(url, name.str());
        return url;
    };
    for (const CPageName& page : site.pages) site.pageHrefs.push_back(href(CString(page.str())));
    site.codePage = cp;
    site.language = AttributeValue(!options.language.empty() ? options.language : japanese ? "ja" : "en");
    site.charset = cp == CodePage::Utf8 ? "UTF-8" : "Shift_JIS";
    site.title = outline.m_items.empty() ? std::string() : outline.m_items.front()->m_strText.str();
    site.contentsLabel = site.language.starts_with("ja") ? Utf8ToCodePage(cp, "目次") : "Contents";
    const CString prefix = outline.FilePrefix();
    site.styleSheetName = prefix + "site.css";
    site.scriptName = prefix + "tree.js";
    site.treePageName = prefix + "tree.html";
    site.startPageName = prefix + "index.html";
    site.styleSheetHref = href(site.styleSheetName);
    site.scriptHref = href(site.scriptName);
    site.treePageHref = href(site.treePageName);
    if (options.useStyleSheet) {
        std::string url;
        AppendStyleSheetUrl(url, cp, outline.m_strStyleSheet.str());
        site.userStyleSheetHref = AttributeValue(url);
    }
    return site;
}
