#include "html/modern_writers.h"

void WriteModernSite(const COutline& outline, const ExportOptions& options, CWorkPool& pool, CPageSink& sink)
{
    const CModernSite site = BuildModernSite(outline, options);
    // The search index is made on a thread of its own while the pages are written.
    CSearchIndexFiles search(site, outline, pool);
    WriteModernStart(site, sink);
    WriteModernContents(outline, site, sink);
    WriteModernTree(site, sink);
    WriteTreeScript(site, sink);
    WriteTreeFiles(site, sink);
    WriteSearchFiles(site, search, sink);
    WriteStyleSheet(site.styleSheetName, sink);
}
