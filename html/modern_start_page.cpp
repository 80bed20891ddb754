#include "html/modern_page_parts.h"
#include "html/modern_writers.h"

namespace quillmere {

void WriteModernStart(const CModernSite& site, CPageSink& sink)
{
    if (site.pages.empty()) return;
    std::optional<CTextFileWriter> page = sink.Open(site.startPageName);
    if (!page) return;
    // The site opens on its first page with body text, not on a title that stands alone.
    std::string first;
    AppendPageHref(first, site, site.startPage);
    page->WriteString(ModernHead(site, site.title, true) + "<meta http-equiv=\"refresh\" content=\"0; url=" + first +
                      "\">\n</head>\n<body data-qm-start>\n<main class=\"qm-main\" id=\"" + kMainId +
                      "\">\n<h1><a href=\"" + first + "\">" + site.title + "</a></h1>\n");
    page->WriteString(kModernFoot);
    sink.Close(*page);
}

} // namespace quillmere
