#include "html/page_parts.h"
#include "html/page_writers.h"

namespace quillmere {

void WriteIndex(const COutline& outline, CPageSink& sink)
{
    if (outline.m_items.empty()) return;
    std::optional<CTextFileWriter> page = sink.Open(outline.m_strIndexFile);
    if (!page) return;
    const CPageUrls urls(outline);
    // The title is the root heading as its heading shows it: its text as the passes left it, escaped once.
    std::string out = "<html>\n<head>\n";
    out += CharsetLine(outline.m_codePage);
    out += "<title>" + outline.m_items.front()->m_strText.str() + "</title>\n</head>\n<frameset cols=30%,*>\n";
    out += "<frame src=\"";
    urls.Append(out, outline.m_strTreeFile.str());
    out += "\" name=\"tree\">\n<frame src=\"";
    urls.Append(out, outline.m_items.front()->m_page.str());
    out += "\" name=\"content\">\n</frameset>\n</html>\n";
    page->WriteString(out);
    sink.Close(*page);
}

} // namespace quillmere
