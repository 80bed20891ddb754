/*
 * Writes a whole modern site: it is built once, before any writer runs, and each page writer then
 * reads that same object.
 */
#include "html/modern_writers.h"

namespace quillmere {

void WriteModernSite(const COutline& outline, const ExportOptions& options, CWorkPool& pool, CPageSink& sink)
{
    const CModernSite site = BuildModernSite(outline, options);
    WriteModernStart(site, sink);
    WriteModernContents(outline, site, sink);
    WriteModernTree(site, sink);
    WriteTreeScript(site, sink);
    WriteTreeFiles(site, sink);
    {
        // The block ends the search index's life before the style sheet is written.
        CSearchIndexFiles search(site, outline, pool);
        WriteSearchFiles(site, search, sink);
    }
    WriteStyleSheet(site.styleSheetName, sink);
}

} // namespace quillmere
