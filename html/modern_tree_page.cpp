/*
 * Writes the plain tree page, a nested list of links to every heading, in one pass over the
 * headings in outline order. The depth of each heading against the number of open lists decides
 * which elements to open or close before its link.
 */
#include "html/modern_page_parts.h"
#include "html/modern_writers.h"

namespace quillmere {

void WriteModernTree(const CModernSite& site, CPageSink& sink)
{
    std::optional<CTextFileWriter> page = sink.Open(site.treePageName);
    if (!page) return;
    page->WriteString(ModernHead(site, site.contentsLabel + " &#8212; " + site.title, false) +
                      "</head>\n<body class=\"qm-plain\">\n<main class=\"qm-main qm-contents\" id=\"" + kMainId +
                      "\">\n<h1>" + site.contentsLabel + "</h1>\n");
    // One "<ul>" per level down to the heading in hand; each "<li>" stays open for the heading's children.
    int open = 0;
    std::string out;
    for (std::size_t i = 0; i < site.headings.size(); ++i) {
        const int depth = site.headings[i].depth;
        out.clear();
        // The first heading takes this branch, as its depth is at least 1 and no list is open yet;
        // the other branch can thus count on an open item.
        if (depth > open) {
            for (; open < depth; ++open) out += "<ul>\n";
        } else {
            // The previous heading's item closes first, then one list and its enclosing item per
            // level climbed: from depth 3 to 1, two such pairs.
            out += "</li>\n";
            for (; open > depth; --open) out += "</ul>\n</li>\n";
        }
        out += "<li><a href=\"";
        AppendHeadingHref(out, site, i);
        out += "\">";
        out += site.headings[i].item->m_strText.str();
        out += "</a>";
        page->WriteString(out);
    }
    out.clear();
    if (open > 0) out += "</li>\n";
    // Stops at 1 because the outermost list lies in no item; without headings, no list is written.
    for (; open > 1; --open) out += "</ul>\n</li>\n";
    if (open > 0) out += "</ul>\n";
    page->WriteString(out);
    page->WriteString(kModernFoot);
    sink.Close(*page);
}

} // namespace quillmere
