/*
 * Writes the shared style sheet through the sink, or nothing when no file opens.
 */
#include "html/modern_writers.h"
#include "html/site_assets.h"

namespace quillmere {

void WriteStyleSheet(const CString& name, CPageSink& sink)
{
    std::optional<CTextFileWriter> page = sink.Open(name);
    if (!page) return;
    page->WriteString(kSiteStyleSheet);
    sink.Close(*page);
}

} // namespace quillmere
