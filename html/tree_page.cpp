#include "html/page_parts.h"
#include "html/page_writers.h"
#include "outline/parent_climb.h"

void WriteTree(const COutline& outline, const ExportOptions& options, CPageSink& sink)
{
    std::optional<CTextFileWriter> page = sink.Open(outline.m_strTreeFile);
    if (!page) return;
    const CPageUrls urls(outline);
    // Every level of the climb below the first is one open "<ul>".
    CParentClimb climb;
    std::string out; // the output of the heading in hand, reused from heading to heading
    for (const auto& item : outline.m_items) {
        if (item->m_nKind != ITEM_HEADING) continue;
        const bool first = climb.Depth() == 0;
        const CParentClimb::Step step = climb.Enter(item->m_nParentId);
        out.clear();
        for (std::size_t i = 0; i < step.closed; ++i) out += "</ul>\n";
        if (first)
            out += PageHead(options, outline.m_codePage);
        else
            out += step.opened ? "<ul>\n<li>" : "<li>";
        AppendFrameLink(out, urls, item->m_page.str(), item->m_nId, item->m_strText.str());
        out += "\n";
        page->WriteString(out);
    }
    page->WriteString(kPageFoot);
    sink.Close(*page);
}
