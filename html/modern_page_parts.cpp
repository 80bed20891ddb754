/*
 * Builds the pieces of the modern layout's pages as strings, reading a site that is already worked
 * out and changing nothing in it. A content page is ContentPageOpening, then its body with
 * AppendModernHeading and AppendModernLink, then ContentPageEnd, whose kModernFoot closes the main
 * element that the opening left open. Heading texts and words go in unescaped, so they must be
 * ready for HTML beforehand. Page addresses go through site.urls, which must be set before a piece
 * that links is built.
 */
#include "html/modern_page_parts.h"

#include <vector>

namespace quillmere {

namespace {

// Null stands for a page without a heading, marked by -1 in pageSections, so callers test the
// result before use. The page index is not checked.
const CModernHeading* Section(const CModernSite& site, std::size_t page)
{
    const int section = site.pageSections[page];
    return section < 0 ? nullptr : &site.headings[static_cast<std::size_t>(section)];
}

void AppendCrumbs(std::string& out, const CModernSite& site, std::size_t page)
{
    const CModernHeading* section = Section(site, page);
    // A page that opens with a root heading has no ancestors and gets no breadcrumb, not an empty
    // list.
    if (section == nullptr || section->parent < 0) return;
    std::vector<int> ancestors;
    // The climb collects the nearest ancestor first, so the list is written in reverse. For a
    // section under heading 4, itself under root 0, it holds 4, 0 and the page shows 0, 4; the
    // section itself is left out.
    for (int p = section->parent; p >= 0; p = site.headings[static_cast<std::size_t>(p)].parent) ancestors.push_back(p);
    out += "<nav class=\"qm-crumbs\" aria-label=\"" + site.words.breadcrumb + "\">\n<ol>\n";
    for (auto it = ancestors.rbegin(); it != ancestors.rend(); ++it) {
        out += "<li><a href=\"";
        AppendHeadingHref(out, site, static_cast<std::size_t>(*it));
        out += "\">";
        out += site.headings[static_cast<std::size_t>(*it)].item->m_strText.str();
        out += "</a></li>\n";
    }
    out += "</ol>\n</nav>\n";
}

// A link to another page by its section's text, with a label in front of it.
void AppendPageLink(std::string& out, const CModernSite& site, std::size_t page, std::string_view rel,
                    std::string_view label)
{
    out += "<a rel=\"";
    out += rel;
    out += "\" href=\"";
    AppendPageHref(out, site, page);
    out += "\"><span class=\"qm-pager-label\">";
    out += label;
    out += "</span> ";
    const CModernHeading* section = Section(site, page);
    // A page without a heading is linked by its label alone.
    if (section != nullptr) out += section->item->m_strText.str();
    out += "</a>\n";
}

} // namespace

std::string ModernHead(const CModernSite& site, std::string_view title, bool withScript)
{
    std::string head = "<!DOCTYPE html>\n<html lang=\"" + site.language + "\">\n<head>\n<meta charset=\"" +
                       site.charset + "\">\n<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n";
    head += "<title>";
    head += title;
    head += "</title>\n<link rel=\"stylesheet\" href=\"" + site.styleSheetHref + "\">\n";
    // Linked after the default sheet, so that the user's rules win where both are equally
    // specific.
    if (!site.userStyleSheetHref.empty()) head += "<link rel=\"stylesheet\" href=\"" + site.userStyleSheetHref + "\">\n";
    if (withScript) head += "<script src=\"" + site.scriptHref + "\" defer></script>\n";
    return head;
}

std::string ContentPageOpening(const CModernSite& site, std::size_t page)
{
    // The page's section is its first heading; the root's page is the title alone.
    std::string title;
    const CModernHeading* section = Section(site, page);
    // The dash is a character reference in ASCII, so the same bytes serve UTF-8 and Shift_JIS
    // pages.
    if (section != nullptr && section->parent >= 0) title = section->item->m_strText.str() + " &#8212; ";
    title += site.title;
    std::string opening = ModernHead(site, title, false);
    opening += "</head>\n<body class=\"qm-site\">\n<a class=\"qm-skip\" href=\"#";
    opening += kMainId;
    opening += "\">" + site.words.skip + "</a>\n<nav class=\"qm-nav\" id=\"";
    opening += kNavId;
    opening += "\" data-page=\"" + std::to_string(page) + "\" aria-label=\"" + site.contentsLabel + "\">\n";
    opening += "<a class=\"qm-tree-page\" href=\"" + site.treePageHref + "\">" + site.contentsLabel + "</a>\n";
    // The script stands after the sidebar, so that element exists whenever the script runs, and
    // async keeps the text from waiting for it.
    opening += "</nav>\n<script src=\"" + site.scriptHref + "\" async></script>\n<main class=\"qm-main\" id=\"";
    opening += kMainId;
    // The tabindex of -1 lets the skip link move the focus here without making the text column a
    // stop of the Tab key.
    opening += "\" tabindex=\"-1\">\n";
    // The search box works by script alone, which shows it.
    opening += "<form class=\"qm-search\" role=\"search\" hidden><input type=\"search\" aria-label=\"" +
               site.words.search + "\" placeholder=\"" + site.words.search +
               "\" autocomplete=\"off\" enterkeyhint=\"search\"></form>\n";
    AppendCrumbs(opening, site, page);
    return opening;
}

std::string ContentPageEnd(const CModernSite& site, std::size_t page)
{
    std::string end;
    // A single page has no neighbours and gets no pager. Of three pages, page 0 links only
    // forward, page 1 both ways and page 2 only back.
    if (site.pages.size() > 1) {
        end += "<nav class=\"qm-pager\" aria-label=\"" + site.words.pager + "\">\n";
        if (page > 0) AppendPageLink(end, site, page - 1, "prev", site.words.previous);
        if (page + 1 < site.pages.size()) AppendPageLink(end, site, page + 1, "next", site.words.next);
        end += "</nav>\n";
    }
    end += kModernFoot;
    return end;
}

void AppendModernHeading(std::string& out, const CModernSite& site, const CModernHeading& heading)
{
    const std::string level = std::to_string(heading.level);
    out += "<h";
    out += level;
    out += " id=\"";
    out += heading.id;
    out += "\">";
    // An element can have just one id, so the numeric anchor sits on an empty span inside the
    // heading.
    if (heading.anchored) {
        out += "<span id=\"";
        out += AnchorName(heading.item->m_nId).str();
        out += "\"></span>";
    }
    out += heading.item->m_strText.str();
    out += "<a class=\"qm-anchor\" href=\"#";
    out += heading.id;
    out += "\" aria-label=\"" + site.words.anchor + "\"></a></h";
    out += level;
    out += ">\n";
}

void AppendModernLink(std::string& out, const CModernSite& site, const COutlineItem& item,
                      const CModernHeading& target, std::string_view text)
{
    out += "<a href=\"";
    // The item knows its page by name and the target by index, so the index is turned into a name
    // to compare them.
    if (!(item.m_page == site.pages[static_cast<std::size_t>(target.page)]))
        AppendPageHref(out, site, static_cast<std::size_t>(target.page));
    out += "#";
    out += target.id;
    out += "\">";
    out += text;
    out += "</a>";
}

void AppendPageHref(std::string& out, const CModernSite& site, std::size_t page)
{
    site.urls->Append(out, site.pages[page].str());
}

void AppendHeadingHref(std::string& out, const CModernSite& site, std::size_t i)
{
    // The page address is written even for a heading on the current page, which lets the tree page
    // and breadcrumbs share this.
    const CModernHeading& heading = site.headings[i];
    AppendPageHref(out, site, static_cast<std::size_t>(heading.page));
    out += "#";
    out += heading.id;
}

} // namespace quillmere
