#include "html/page_parts.h"
#include "html/page_writers.h"
#include "outline/parent_climb.h"

#include <string>
#include <string_view>
#include <vector>

namespace quillmere {

namespace {

// The text is made in pieces of about this many bytes, so that a large tree is never copied whole to grow and holds
// little unused room.
constexpr std::size_t kPieceSize = 1 << 16;
// The most text made ahead, while the content pages are written. A tree of many headings (one page per journal
// entry) makes the rest piece by piece as it is written, so that it is never held whole beside the pages.
constexpr std::size_t kMostMadeAhead = 2 << 20;
// More than the markup of a heading's link and of the list around it take: its page's URL is at most three bytes a
// byte of the page's name (percent-encoded), and its text is its own.
constexpr std::size_t kLinkRoom = 128;

CTreeAhead MakeAhead(const COutline& outline, const ExportOptions& options)
{
    CTreeAhead ahead{{}, CTreeText(outline, options)};
    for (std::size_t made = 0; !ahead.rest.Done() && made < kMostMadeAhead;) {
        ahead.pieces.push_back(ahead.rest.NextPiece());
        made += ahead.pieces.back().size();
    }
    return ahead;
}

} // namespace

CTreeText::CTreeText(const COutline& outline, const ExportOptions& options)
    : m_outline(&outline), m_options(&options), m_urls(outline)
{
}

std::string CTreeText::NextPiece()
{
    const std::vector<const COutlineItem*>& headings = m_outline->m_headings;
    std::string out;
    out.reserve(kPieceSize + kPieceSize / 4);
    while (m_next < headings.size() && out.size() < kPieceSize) {
        const COutlineItem* item = headings[m_next++];
        const bool first = m_climb.Depth() == 0;
        const CParentClimb::Step step = m_climb.Enter(item->m_nParentId);
        for (std::size_t i = 0; i < step.closed; ++i) out += "</ul>\n";
        if (first)
            out += PageHead(*m_outline, *m_options);
        else
            out += step.opened ? "<ul>\n<li>" : "<li>";
        // A link longer than the room left gets room of its size at once: grown by doubling, a piece of one long
        // heading would hold its text three times over while it is copied.
        const std::string_view page = item->m_page.str();
        const std::string_view text = item->m_strText.str();
        const std::size_t link = out.size() + kLinkRoom + 3 * page.size() + text.size();
        if (link > out.capacity()) out.reserve(link);
        AppendFrameLink(out, m_urls, page, item->m_nId, text);
        out += "\n";
    }
    if (m_next == headings.size()) {
        out += kPageFoot;
        m_done = true;
    }
    return out;
}

CTreeAheadTask::CTreeAheadTask(const COutline& outline, const ExportOptions& options, CWorkPool& pool) : m_task(pool)
{
    m_task.Submit([this, &outline, &options] {
        if (m_wanted.load()) m_ahead.emplace(MakeAhead(outline, options));
    });
}

CTreeAheadTask::~CTreeAheadTask()
{
    m_wanted.store(false);
}

CTreeAhead CTreeAheadTask::Take()
{
    m_task.Wait();
    return std::move(*m_ahead);
}

void WriteTree(const COutline& outline, CTreeAheadTask& text, CPageSink& sink)
{
    std::optional<CTextFileWriter> page = sink.Open(outline.m_strTreeFile);
    if (!page) return;
    CTreeAhead ahead = text.Take();
    for (const std::string& piece : ahead.pieces) page->WriteString(piece);
    ahead.pieces.clear();
    while (!ahead.rest.Done()) page->WriteString(ahead.rest.NextPiece());
    sink.Close(*page);
}

} // namespace quillmere
