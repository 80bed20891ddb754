#include "convert/export.h"

#include "convert/escape.h"
#include "convert/numbering.h"
#include "convert/page_assignment.h"
#include "convert/smart_links.h"
#include "convert/tags.h"
#include "html/modern_writers.h"
#include "html/page_sink.h"
#include "html/page_writers.h"
#include "outline/file_error.h"

#include <new>

namespace {

// Names the pages after the root and runs the passes; returns how many content pages there are. dropped receives
// the mentions the smart link rule left unlinked.
std::size_t Convert(COutline& outline, const ExportOptions& options, LinkStep linkStep,
                    std::vector<CDroppedMention>& dropped)
{
    outline.m_strBaseName = outline.m_items.front()->m_strText;
    const CString prefix = outline.FilePrefix();
    outline.m_strIndexFile = prefix + "index.html";
    outline.m_strTreeFile = prefix + "tree.html";

    if (options.allowTags) SplitTags(outline);
    TextToHtml(outline);
    // From here on the texts are escaped; a later export must not escape them again, even if a write fails.
    outline.m_bEscaped = true;
    if (options.links == LinkRule::All) linkStep(outline, SortHeadings(outline), options.noSelfLinks);
    // The smart rule decides each body as a whole (its first mentions, the nearest of same-text headings), which a
    // later export can no longer see in the cut and numbered items; so it decides once per load, and a later
    // export with the same options writes the same pages.
    if (options.links == LinkRule::Smart && !outline.m_bSmartLinked) {
        dropped = LinkSmart(outline, SortHeadings(outline), options.noSelfLinks, options.keepDroppedMentions);
        outline.m_bSmartLinked = true;
    }
    if (options.numberItems) NumberHeadings(outline);
    return AssignPages(outline, options.splitLevel);
}

} // namespace

ExportResult ExportOutline(COutline& outline, IFileSystem& fileSystem, const ExportOptions& options,
                           LinkStep linkStep)
{
    if (outline.m_items.empty()) return {};

    std::size_t contentPages = 0;
    std::vector<CDroppedMention> dropped;
    try {
        contentPages = Convert(outline, options, linkStep, dropped);
    } catch (const std::bad_alloc&) {
        // A pass that ran out of memory leaves the items part rewritten, so the outline is dropped and no later
        // export writes them; dropping it gives back the memory that the report needs.
        CString source = std::move(outline.m_strSourcePath);
        outline = COutline{};
        ExportResult result;
        result.failures.push_back({source.str(), kOutOfMemory});
        outline.m_strSourcePath = std::move(source);
        return result;
    }

    // The linked style sheet is written only where no file of its name exists; one that does is never touched.
    const bool writeStyleSheet = options.writeStyleSheet && options.useStyleSheet && !options.styleSheet.IsEmpty() &&
                                 !fileSystem.Identify(outline.PagePath(options.styleSheet));
    const bool modern = options.layout == Layout::Modern;
    CPageSink sink(fileSystem, outline,
                   (modern ? ModernSiteFileCount(outline, contentPages) : contentPages + 2) + (writeStyleSheet ? 1 : 0),
                   options.progress);
    ExportResult result;
    result.droppedMentions = std::move(dropped);
    try {
        result.indexPath = outline.PagePath(outline.m_strIndexFile);
        // Both layouts write the page under the frameset page's name first.
        if (modern) {
            WriteModernSite(outline, options, sink);
        } else {
            std::future<CTreeAhead> tree = StartTree(outline, options);
            WriteIndex(outline, sink);
            WriteContents(outline, options, sink);
            WriteTree(outline, tree, sink);
        }
        if (writeStyleSheet) WriteStyleSheet(options.styleSheet, sink);
        sink.Finish();
        result.completed = true;
    } catch (const CFileException& e) {
        // A write error ends the export: the later pages are not written.
        sink.Fail(e.Path(), e.Reason());
    } catch (const std::bad_alloc&) {
        // So does running out of memory; the page in hand went with its writer, the pages before it are whole.
        sink.Fail(sink.OpenPage().empty() ? outline.m_strSourcePath.str() : sink.OpenPage(), kOutOfMemory);
    }
    sink.TakeResults(result.pagesWritten, result.failures);
    result.indexWritten = !result.pagesWritten.empty() && result.pagesWritten.front() == result.indexPath;
    return result;
}
