#include "html/modern_writers.h"

#include <future>
#include <system_error>

namespace {

// Makes the terms of the search index and their files' texts on a thread of its own, which reads the outline and
// the site only, while the pages are written.
std::future<CSearchFiles> StartSearchIndex(const COutline& outline, const CModernSite& site)
{
    const auto make = [&outline, &site] { return MakeSearchFiles(site, outline); };
    try {
        return std::async(std::launch::async, make);
    } catch (const std::system_error&) {
        // The system gives no thread: the index is made when it is asked for.
        return std::async(std::launch::deferred, make);
    }
}

} // namespace

void WriteModernSite(const COutline& outline, const ExportOptions& options, CPageSink& sink)
{
    const CModernSite site = BuildModernSite(outline, options);
    std::future<CSearchFiles> search = StartSearchIndex(outline, site);
    WriteModernStart(site, sink);
    WriteModernContents(outline, site, sink);
    // The files of the index's texts are made from here on, while the tree is written.
    CSearchTextFiles texts(site, outline);
    WriteModernTree(site, sink);
    WriteTreeScript(site, sink);
    WriteTreeFiles(site, sink);
    CSearchFiles files = search.get();
    WriteSearchFiles(site, files, texts, sink);
    WriteStyleSheet(site.styleSheetName, sink);
}
