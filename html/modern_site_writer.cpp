#include "html/modern_writers.h"

void WriteModernSite(const COutline& outline, const ExportOptions& options, CPageSink& sink)
{
    const CModernSite site = BuildModernSite(outline, options);
    WriteModernStart(site, sink);
    WriteModernContents(outline, site, sink);
    WriteModernTree(site, sink);
    WriteTreeScript(site, sink);
    WriteStyleSheet(site.styleSheetName, sink);
}
