#include "html/modern_writers.h"
#include "html/script_string.h"
#include "html/site_assets.h"

void WriteTreeScript(const CModernSite& site, CPageSink& sink)
{
    std::optional<CTextFileWriter> page = sink.Open(site.scriptName);
    if (!page) return;
    const CodePage cp = site.codePage;
    std::string out(kTreeScript);
    out += "({\"title\":";
    AppendScriptString(out, cp, site.title);
    out += ",\n\"tree\":";
    AppendScriptString(out, cp, site.treePageHref, ScriptText::Plain);
    out += ",\n\"pages\":[";
    for (std::size_t i = 0; i < site.pageHrefs.size(); ++i) {
        if (i > 0) out += ',';
        AppendScriptString(out, cp, site.pageHrefs[i], ScriptText::Plain);
    }
    out += "],\n\"nodes\":[\n";
    page->WriteString(out);
    // One line per heading: [parent, page, numeric anchor, id, text].
    for (std::size_t i = 0; i < site.headings.size(); ++i) {
        const CModernHeading& h = site.headings[i];
        out.clear();
        for (const int number : {h.parent, h.page, h.item->m_nId}) {
            out += out.empty() ? "[" : ",";
            out += std::to_string(number);
        }
        out += ",";
        AppendScriptString(out, cp, h.id);
        out += ",";
        AppendScriptString(out, cp, h.item->m_strText.str());
        out += i + 1 < site.headings.size() ? "],\n" : "]\n";
        page->WriteString(out);
    }
    page->WriteString("]});\n");
    sink.Close(*page);
}
