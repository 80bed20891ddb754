#include "html/page_writers.h"

void WriteIndex(const COutline& outline, CPageSink& sink)
{
    if (outline.m_items.empty()) return;
    std::optional<CTextFileWriter> page = sink.Open(outline.m_strIndexFile);
    if (!page) return;
    page->WriteString("<html>\n<head>\n<title>" + outline.m_strBaseName.str() +
                      "</title>\n</head>\n<frameset cols=30%,*>\n"
                      "<frame src=\"" + outline.m_strTreeFile.str() + "\" name=\"tree\">\n"
                      "<frame src=\"" + outline.m_items.front()->m_page.str() + "\" name=\"content\">\n"
                      "</frameset>\n</html>\n");
    sink.Close(*page);
}
