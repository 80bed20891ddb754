#include "convert/export.h"

#include "convert/escape.h"
#include "convert/numbering.h"
#include "convert/page_assignment.h"
#include "convert/tags.h"
#include "html/page_sink.h"
#include "html/page_writers.h"
#include "outline/file_error.h"

ExportResult ExportOutline(COutline& outline, IFileSystem& fileSystem, const ExportOptions& options,
                           LinkStep linkStep)
{
    if (outline.m_items.empty()) return {};

    outline.m_strBaseName = outline.m_items.front()->m_strText;
    const CString prefix = outline.FilePrefix();
    outline.m_strIndexFile = prefix + "index.html";
    outline.m_strTreeFile = prefix + "tree.html";

    if (options.allowTags) SplitTags(outline);
    EscapeText(outline);
    BreakLines(outline);
    MarkParagraphs(outline);
    // From here on the texts are escaped; a later export must not escape them again, even if a write fails.
    outline.m_bEscaped = true;
    linkStep(outline, SortHeadings(outline), options.noSelfLinks);
    if (options.numberItems) NumberHeadings(outline);
    const std::size_t contentPages = AssignPages(outline, options.splitLevel);

    CPageSink sink(fileSystem, outline, contentPages + 2, options.progress);
    ExportResult result;
    result.indexPath = outline.PagePath(outline.m_strIndexFile);
    try {
        WriteIndex(outline, sink);
        result.indexWritten = sink.Written() > 0;
        WriteContents(outline, options, sink);
        WriteTree(outline, options, sink);
        result.completed = true;
    } catch (const CFileException& e) {
        // A write error ends the export: the later pages are not written.
        sink.Fail(e.Path(), e.Reason());
    }
    sink.TakeResults(result.pagesWritten, result.failures);
    return result;
}
