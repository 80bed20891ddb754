#include "html/modern_site.h"

#include "html/even_runs.h"
#include "html/heading_ids.h"
#include "html/search_index.h"
#include "html/page_language.h"
#include "html/attribute_value.h"
#include "html/page_url.h"
#include "html/page_urls.h"
#include "outline/encoding.h"
#include "outline/parent_climb.h"

namespace quillmere {

namespace {

// About how many bytes of heading text go into one file of the tree's headings; written as script strings with
// their ids, that makes files of some 20 to 60 KB.
constexpr std::size_t kHeadingBytesPerTreeFile = 12 * 1024;

// The headings' places in the tree, by the climb over their parent ids that the tree page follows. Beside each
// open level stands the index of the heading that opened it: the heading just before its first child. Below
// kDeepestNesting the headings stay beside each other under their ancestor at that depth.
void PlaceInTree(std::vector<CModernHeading>& headings)
{
    CParentClimb climb;
    std::vector<int> parents;
    for (std::size_t i = 0; i < headings.size(); ++i) {
        const CParentClimb::Step step = climb.Enter(headings[i].item->m_nParentId);
        parents.resize(parents.size() - step.closed);
        if (step.opened) parents.push_back(static_cast<int>(i) - 1);
        const std::size_t depth = std::min<std::size_t>(climb.Depth(), kDeepestNesting + 1);
        headings[i].parent = parents[depth - 1];
        headings[i].depth = static_cast<int>(depth);
    }
}

// The first heading of each page is its h1; the others follow their depth below it, from h2 to h6.
void GiveLevels(std::vector<CModernHeading>& headings)
{
    int top = 1;
    for (std::size_t i = 0; i < headings.size(); ++i) {
        if (i == 0 || headings[i].page != headings[i - 1].page) {
            top = headings[i].depth;
            headings[i].level = 1;
        } else {
            headings[i].level = std::clamp(headings[i].depth - top + 1, 2, 6);
        }
    }
}

// Whether an item of a body shows text: anything but white space once its markup, the passes' marks or the tags of
// an element passed through, is left out. Both kinds are read alike, as a later export cuts the passes' marks out
// as elements.
bool ShowsText(std::string_view text)
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '<') {
            const std::size_t close = text.find('>', i);
            if (close == std::string_view::npos) return true;
            i = close;
        } else if (text[i] != ' ' && text[i] != '\t' && text[i] != '\n' && text[i] != '\r') {
            return true;
        }
    }
    return false;
}

bool ShowsBody(const COutlineItem& item)
{
    return (item.m_nKind == ITEM_TEXT || item.m_nKind == ITEM_TAG) && ShowsText(item.m_strText.str());
}

// The weight of each heading in the files of the tree: its text and what its place costs besides.
std::vector<std::size_t> TreeWeights(const COutline& outline)
{
    std::vector<std::size_t> weights;
    weights.reserve(outline.m_headings.size());
    for (const COutlineItem* heading : outline.m_headings) weights.push_back(heading->m_strText.str().size() + 16);
    return weights;
}

std::size_t TreeFileCount(const std::vector<std::size_t>& weights)
{
    std::size_t bytes = 0;
    for (const std::size_t w : weights) bytes += w;
    return std::clamp<std::size_t>((bytes + kHeadingBytesPerTreeFile - 1) / kHeadingBytesPerTreeFile, 1,
                                   std::max<std::size_t>(1, weights.size()));
}

CString Numbered(const CModernSite& site, std::string_view kind, std::size_t file)
{
    return site.filePrefix + kind + std::to_string(file + 1) + ".js";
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
    site.headings.reserve(outline.m_headings.size());
    site.pages.reserve(outline.m_pageNames.size());
    site.pageSections.reserve(outline.m_pageNames.size());
    bool japanese = false;
    bool shown = false; // a page so far shows body text
    for (const auto& item : outline.m_items) {
        if (site.pages.empty() || !(item->m_page == site.pages.back())) {
            site.pages.push_back(item->m_page);
            site.pageSections.push_back(-1);
        }
        if (!shown && ShowsBody(*item)) {
            shown = true;
            site.startPage = site.pages.size() - 1;
        }
        // Every kind of item is read: a later export cuts tags out of text items at character boundaries, so the
        // answer stays the same from export to export.
        if (options.language.empty() && !japanese) japanese = HoldsJapanese(cp, item->m_strText.str());
        if (item->m_nKind != ITEM_HEADING) continue;
        if (site.pageSections.back() < 0) site.pageSections.back() = static_cast<int>(site.headings.size());
        site.headings.push_back({item, -1, 1, static_cast<int>(site.pages.size()) - 1, 1, {}, true});
    }
    PlaceInTree(site.headings);
    GiveLevels(site.headings);
    const std::vector<std::size_t> weights = TreeWeights(outline);
    site.treeFiles = EvenRuns(weights, TreeFileCount(weights));
    GiveIds(site.headings, cp, outline.m_bNumbered);

    site.urls.emplace(outline);
    const auto href = [&](const CString& name) {
        std::string url;
        site.urls->Append(url, name.str());
        return url;
    };
    site.codePage = cp;
    site.language = AttributeValue(!options.language.empty() ? options.language : japanese ? "ja" : "en");
    site.charset = cp == CodePage::Utf8 ? "UTF-8" : "Shift_JIS";
    site.title = outline.m_items.empty() ? std::string() : outline.m_items.front()->m_strText.str();
    const bool ja = site.language.starts_with("ja");
    const auto word = [&](std::string_view japaneseWord, std::string_view english) {
        return ja ? Utf8ToCodePage(cp, japaneseWord) : std::string(english);
    };
    site.contentsLabel = word("目次", "Contents");
    site.words = {word("本文へ移動", "Skip to the text"), word("パンくずリスト", "Breadcrumb"),
                  word("この節へのリンク", "Link to this section"), word("前後のページ", "Pages"),
                  word("前へ", "Previous"), word("次へ", "Next"), word("本文を検索", "Search the text")};
    const CString prefix = outline.FilePrefix();
    site.filePrefix = prefix;
    site.styleSheetName = prefix + "site.css";
    site.scriptName = prefix + "tree.js";
    site.treePageName = prefix + "tree.html";
    site.startPageName = prefix + "index.html";
    site.styleSheetHref = href(site.styleSheetName);
    site.scriptHref = href(site.scriptName);
    site.treePageHref = href(site.treePageName);
    site.urls->Append(site.prefixHref, prefix.str());
    if (options.useStyleSheet) {
        std::string url;
        AppendStyleSheetUrl(url, cp, outline.m_strStyleSheet.str());
        site.userStyleSheetHref = AttributeValue(url);
    }
    return site;
}

CString TreeFileName(const CModernSite& site, std::size_t file)
{
    return Numbered(site, "tree", file);
}

CString SearchFileName(const CModernSite& site)
{
    return site.filePrefix + "search.js";
}

CString SearchTermsFileName(const CModernSite& site, std::size_t file)
{
    return Numbered(site, "search", file);
}

CString SearchTextsFileName(const CModernSite& site, std::size_t file)
{
    return Numbered(site, "searchtext", file);
}

std::size_t ModernSiteFileCount(const COutline& outline, std::size_t contentPages)
{
    const CSearchFileCounts search = SearchFileCounts(outline);
    return contentPages + 5 + TreeFileCount(TreeWeights(outline)) + search.terms + search.texts;
}

} // namespace quillmere
