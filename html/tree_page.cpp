#include "html/page_parts.h"
#include "html/page_writers.h"
#include "outline/parent_climb.h"

#include <string>
#include <system_error>
#include <vector>

namespace {

// The text is made in pieces of about this many bytes, so that a large tree is never copied whole to grow and holds
// little unused room.
constexpr std::size_t kPieceSize = 1 << 16;

std::vector<std::string> TreePageText(const COutline& outline, const ExportOptions& options)
{
    const CPageUrls urls(outline);
    // Every level of the climb below the first is one open "<ul>".
    CParentClimb climb;
    std::vector<std::string> pieces;
    std::string out;
    out.reserve(kPieceSize + kPieceSize / 4);
    for (const COutlineItem* item : outline.m_headings) {
        const bool first = climb.Depth() == 0;
        const CParentClimb::Step step = climb.Enter(item->m_nParentId);
        for (std::size_t i = 0; i < step.closed; ++i) out += "</ul>\n";
        if (first)
            out += PageHead(options, outline.m_codePage);
        else
            out += step.opened ? "<ul>\n<li>" : "<li>";
        AppendFrameLink(out, urls, item->m_page.str(), item->m_nId, item->m_strText.str());
        out += "\n";
        if (out.size() >= kPieceSize) {
            pieces.push_back(std::move(out));
            out = std::string();
            out.reserve(kPieceSize + kPieceSize / 4);
        }
    }
    out += kPageFoot;
    pieces.push_back(std::move(out));
    return pieces;
}

} // namespace

std::future<std::vector<std::string>> StartTree(const COutline& outline, const ExportOptions& options)
{
    try {
        return std::async(std::launch::async, TreePageText, std::cref(outline), std::cref(options));
    } catch (const std::system_error&) {
        // The system gives no thread: the text is made when it is asked for.
        return std::async(std::launch::deferred, TreePageText, std::cref(outline), std::cref(options));
    }
}

void WriteTree(const COutline& outline, std::future<std::vector<std::string>>& text, CPageSink& sink)
{
    std::optional<CTextFileWriter> page = sink.Open(outline.m_strTreeFile);
    if (!page) return;
    for (const std::string& piece : text.get()) page->WriteString(piece);
    sink.Close(*page);
}
