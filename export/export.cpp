#include "export/export.h"

#include "convert/escape.h"
#include "convert/links.h"
#include "convert/numbering.h"
#include "convert/page_assignment.h"
#include "convert/smart_links.h"
#include "convert/tags.h"
#include "export/beside_pages.h"
#include "export/link_step.h"
#include "export/outline_summary.h"
#include "html/modern_writers.h"
#include "html/page_sink.h"
#include "html/page_writers.h"
#include "outline/encoding.h"
#include "outline/file_error.h"
#include "platform/paths.h"

#include <cerrno>
#include <cstring>
#include <new>

namespace quillmere {

namespace {

// One failure that stands for every page, when the title alone is as long as the longest file name the outline's
// directory takes: then no page can have its name, and none is written. It is told before any pass runs and names
// the frameset page, so that a title of megabytes is not copied into the name of every page, the tree page's links
// and the failures of all of them.
std::optional<CFileFailure> NoPageCanBeNamed(const COutline& outline, IFileSystem& fileSystem)
{
    const std::string& title = outline.m_items.front()->m_strText.str();
    // A CP932 title takes at least as many bytes on disk, in UTF-8.
    const std::optional<std::size_t> longest = fileSystem.LongestName(outline.m_strDir.str());
    if (!longest || title.size() < *longest) return std::nullopt;
    // Made in place in a string of its size: the title is copied once. The bytes made safe are ASCII, which UTF-8
    // keeps as they are.
    const bool utf8 = outline.m_codePage == CodePage::Utf8;
    const std::string converted = utf8 ? std::string() : CodePageToUtf8(outline.m_codePage, title);
    const std::string_view prefix = utf8 ? std::string_view(title) : std::string_view(converted);
    constexpr std::string_view kIndex = "index.html";
    std::string path;
    path.reserve(outline.m_strDir.str().size() + prefix.size() + kIndex.size());
    path += outline.m_strDir.str();
    const std::size_t name = path.size();
    path += prefix;
    MakeSafeFileName(path, name);
    path += kIndex;
    return CFileFailure{std::move(path), std::string(std::strerror(ENAMETOOLONG)) +
                                             ": the title alone is longer than a file name can be here (" +
                                             std::to_string(*longest) + " bytes), so no page is written"};
}

// Names the style sheet and the pages, these after the root, and runs the passes; returns how many content pages
// there are. dropped receives the mentions the smart link rule left unlinked.
std::size_t Convert(COutline& outline, CWorkPool& pool, const ExportOptions& options, const LinkStep& linkStep,
                    std::vector<CDroppedMention>& dropped)
{
    if (outline.m_strIndexFile.IsEmpty()) outline.m_strProposedStyleSheet = ProposedStyleSheet(outline);
    outline.m_strStyleSheet =
        CString(Utf8ToCodePage(outline.m_codePage, options.styleSheet.value_or(outline.m_strProposedStyleSheet)));
    outline.m_strBaseName = outline.m_items.front()->m_strText;
    const CString prefix = outline.FilePrefix();
    outline.m_strIndexFile = prefix + "index.html";
    outline.m_strTreeFile = prefix + "tree.html";

    if (options.allowTags) SplitTags(outline, pool);
    TextToHtml(outline, pool);
    // From here on the texts are escaped; a later export must not escape them again, even if a write fails.
    outline.m_bEscaped = true;
    if (options.links == LinkRule::All) {
        if (linkStep)
            linkStep(outline, SortHeadings(outline), options.noSelfLinks);
        else
            LinkHeadings(outline, SortHeadings(outline), options.noSelfLinks, pool);
    }
    // The smart rule decides each body as a whole (its first mentions, the nearest of same-text headings), which a
    // later export can no longer see in the cut and numbered items; so it decides once per load, and a later
    // export with the same options writes the same pages.
    if (options.links == LinkRule::Smart && !outline.m_bSmartLinked) {
        dropped = LinkSmart(outline, SortHeadings(outline), options.noSelfLinks, options.keepDroppedMentions, pool);
        outline.m_bSmartLinked = true;
    }
    if (options.numberItems) NumberHeadings(outline);
    return AssignPages(outline, options.splitLevel);
}

} // namespace

CExportOutcome ExportOutline(COutline& outline, IFileSystem& fileSystem, CWorkPool& pool, const ExportOptions& options)
{
    return ExportLinkingWith({}, outline, fileSystem, pool, options);
}

CExportOutcome ExportLinkingWith(const LinkStep& linkStep, COutline& outline, IFileSystem& fileSystem,
                                 CWorkPool& pool, const ExportOptions& options)
{
    CExportOutcome outcome;
    if (outline.m_items.empty()) return outcome;
    if (std::optional<CFileFailure> noName = NoPageCanBeNamed(outline, fileSystem)) {
        outline.m_strBaseName = outline.m_items.front()->m_strText;
        outcome.result.indexPath = noName->path;
        outcome.result.failures.push_back(std::move(*noName));
        outcome.result.completed = true;
        return outcome;
    }

    std::size_t contentPages = 0;
    try {
        contentPages = Convert(outline, pool, options, linkStep, outcome.droppedMentions);
    } catch (const std::bad_alloc&) {
        // A pass that ran out of memory leaves the items part rewritten, so the outline is dropped and no later
        // export writes them; dropping it gives back the memory that the report needs.
        CString source = std::move(outline.m_strSourcePath);
        outline = COutline{};
        outcome.droppedMentions.clear();
        outcome.result.failures.push_back({source.str(), kOutOfMemory});
        outline.m_strSourcePath = std::move(source);
        return outcome;
    }

    // The linked style sheet is written only where no file of its name exists; one that does is never touched. One
    // named as the outline or a page is refused, and listed after the pages.
    const CString& styleSheet = outline.m_strStyleSheet;
    std::optional<CFileFailure> styleSheetRefused;
    bool writeStyleSheet = options.writeStyleSheet && options.useStyleSheet && !styleSheet.IsEmpty();
    if (writeStyleSheet) {
        const std::string path = outline.PagePath(styleSheet);
        if (std::optional<std::string> refusal = RefusalBesidePages(fileSystem, outline, path))
            styleSheetRefused = CFileFailure{path, std::move(*refusal)};
        writeStyleSheet = !styleSheetRefused && !fileSystem.Identify(path);
    }
    const bool modern = options.layout == Layout::Modern;
    CPageSink sink(fileSystem, pool, outline,
                   (modern ? ModernSiteFileCount(outline, contentPages) : contentPages + 2) + (writeStyleSheet ? 1 : 0),
                   options.progress);
    ExportResult& result = outcome.result;
    try {
        result.indexPath = outline.PagePath(outline.m_strIndexFile);
        // Both layouts write the page under the frameset page's name first.
        if (modern) {
            WriteModernSite(outline, options, pool, sink);
        } else {
            CTreeAheadTask tree(outline, options, pool);
            WriteIndex(outline, sink);
            WriteContents(outline, options, sink);
            WriteTree(outline, tree, sink);
        }
        if (writeStyleSheet) WriteStyleSheet(styleSheet, sink);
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
    if (styleSheetRefused) result.failures.push_back(std::move(*styleSheetRefused));
    result.indexWritten = !result.pagesWritten.empty() && result.pagesWritten.front() == result.indexPath;
    return outcome;
}

} // namespace quillmere
