#include "html/modern_writers.h"

#include <future>
#include <system_error>

namespace {

// Makes the search index on a thread of its own, which reads the outline only, while the pages are written.
std::future<CSearchIndex> StartSearchIndex(const COutline& outline)
{
    const auto build = [&outline] { return BuildSearchIndex(outline, SearchFileCounts(outline)); };
    try {
        return std::async(std::launch::async, build);
    } catch (const std::system_error&) {
        // The system gives no thread: the index is made when it is asked for.
        return std::async(std::launch::deferred, build);
    }
}

} // namespace

void WriteModernSite(const COutline& outline, const ExportOptions& options, CPageSink& sink)
{
    const CModernSite site = BuildModernSite(outline, options);
    std::future<CSearchIndex> index = StartSearchIndex(outline);
    WriteModernStart(site, sink);
    WriteModernContents(outline, site, sink);
    WriteModernTree(site, sink);
    WriteTreeScript(site, sink);
    WriteTreeFiles(site, sink);
    WriteSearchIndex(site, index.get(), sink);
    WriteStyleSheet(site.styleSheetName, sink);
}
