#include "html/modern_page_parts.h"

std::string ModernHead(const CModernSite& site, std::string_view title, bool withScript)
{
    std::string head = "<!DOCTYPE html>\n<html lang=\"" + site.language + "\">\n<head>\n<meta charset=\"" +
                       site.charset + "\">\n<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n";
    head += "<title>";
    head += title;
    head += "</title>\n<link rel=\"stylesheet\" href=\"" + site.styleSheetHref + "\">\n";
    if (!site.userStyleSheetHref.empty()) head += "<link rel=\"stylesheet\" href=\"" + site.userStyleSheetHref + "\">\n";
    if (withScript) head += "<script src=\"" + site.scriptHref + "\" defer></script>\n";
    return head;
}

std::string ContentPageOpening(const CModernSite& site, std::size_t page)
{
    // The page's section is its first heading; the root's page is the title alone.
    std::string title;
    const int section = site.pageSections[page];
    if (section >= 0 && site.headings[static_cast<std::size_t>(section)].parent >= 0)
        title = site.headings[static_cast<std::size_t>(section)].item->m_strText.str() + " &#8212; ";
    title += site.title;
    std::string opening = ModernHead(site, title, true);
    opening += "</head>\n<body class=\"qm-site\">\n<nav class=\"qm-nav\" id=\"";
    opening += kNavId;
    opening += "\" data-page=\"" + std::to_string(page) + "\" aria-label=\"" + site.contentsLabel + "\">\n";
    opening += "<a class=\"qm-tree-page\" href=\"" + site.treePageHref + "\">" + site.contentsLabel + "</a>\n";
    opening += "</nav>\n<main class=\"qm-main\" id=\"";
    opening += kMainId;
    opening += "\">\n";
    return opening;
}

void AppendModernHeading(std::string& out, const CModernHeading& heading)
{
    const std::string level = std::to_string(heading.depth <= 6 ? heading.depth : 6);
    out += "<h";
    out += level;
    out += " id=\"";
    out += heading.id;
    out += "\">";
    if (heading.anchored) {
        out += "<span id=\"";
        out += AnchorName(heading.item->m_nId).str();
        out += "\"></span>";
    }
    out += heading.item->m_strText.str();
    out += "</h";
    out += level;
    out += ">\n";
}

void AppendModernLink(std::string& out, const CModernSite& site, const COutlineItem& item,
                      const CModernHeading& target, std::string_view text)
{
    out += "<a href=\"";
    if (!(item.m_page == site.pages[static_cast<std::size_t>(target.page)]))
        out += site.pageHrefs[static_cast<std::size_t>(target.page)];
    out += "#";
    out += target.id;
    out += "\">";
    out += text;
    out += "</a>";
}

void AppendHeadingHref(std::string& out, const CModernSite& site, std::size_t i)
{
    const CModernHeading& heading = site.headings[i];
    out += site.pageHrefs[static_cast<std::size_t>(heading.page)];
    out += "#";
    out += heading.id;
}
