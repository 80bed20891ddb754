#include "html/modern_writers.h"
#include "html/script_numbers.h"
#include "html/script_string.h"
#include "html/site_assets.h"

#include <vector>

namespace quillmere {

namespace {

// At most this many headings of the top levels are written into the tree script itself, so that a page draws the
// top of the tree at once, without the files of headings their places in the outline spread them over.
constexpr std::size_t kMostTopHeadings = 2000;

// Of each heading its numeric anchor, id and text, as the tree's files and the top of the tree script hold them.
void AppendHeadingData(std::string& out, const CModernSite& site, const CModernHeading& h)
{
    out += std::to_string(h.item->m_nId);
    out += ',';
    AppendScriptString(out, site.codePage, h.id);
    out += ',';
    AppendScriptString(out, site.codePage, h.item->m_strText.str());
}

// The deepest level down to which the tree's top holds at most kMostTopHeadings headings; 0 when the first does not.
int TopDepth(const CModernSite& site)
{
    std::vector<std::size_t> atDepth;
    for (const CModernHeading& h : site.headings) {
        if (atDepth.size() < static_cast<std::size_t>(h.depth)) atDepth.resize(static_cast<std::size_t>(h.depth), 0);
        ++atDepth[static_cast<std::size_t>(h.depth) - 1];
    }
    int depth = 0;
    for (std::size_t total = 0; depth < static_cast<int>(atDepth.size()); ++depth) {
        total += atDepth[static_cast<std::size_t>(depth)];
        if (total > kMostTopHeadings) break;
    }
    return depth;
}

// An ASCII string of the engine's own making (a link, script numbers), which holds no entity, as a script string.
void AppendAsciiString(std::string& out, std::string_view text)
{
    AppendScriptString(out, CodePage::Utf8, text, ScriptText::Plain);
}

} // namespace

void WriteTreeScript(const CModernSite& site, CPageSink& sink)
{
    std::optional<CTextFileWriter> page = sink.Open(site.scriptName);
    if (!page) return;
    std::string out(kTreeScript);
    out += "({\"title\":";
    AppendScriptString(out, site.codePage, site.title);
    out += ",\n\"tree\":";
    AppendAsciiString(out, site.treePageHref);
    out += ",\n\"prefix\":";
    AppendAsciiString(out, site.prefixHref);
    out += ",\n\"pages\":" + std::to_string(site.pages.size()) + ",\n\"onePage\":";
    out += site.pages.size() == 1 && site.pages.front().str() == site.filePrefix.str() + "content.html" ? "true"
                                                                                                         : "false";
    out += ",\n\"start\":" + std::to_string(site.startPage) + ",\n\"files\":" +
           std::to_string(site.treeFiles.size() - 1);
    // Of every heading its depth in the tree; of every page and every file of headings, the first heading it holds,
    // each counted from the one before.
    std::string numbers;
    for (const CModernHeading& h : site.headings) AppendScriptNumber(numbers, static_cast<std::uint64_t>(h.depth - 1));
    out += ",\n\"depths\":";
    AppendAsciiString(out, numbers);
    numbers.clear();
    for (std::size_t i = 0, previous = 0; i < site.headings.size(); ++i) {
        if (i > 0 && site.headings[i].page == site.headings[i - 1].page) continue;
        AppendScriptNumber(numbers, i - previous);
        previous = i;
    }
    out += ",\n\"pageStarts\":";
    AppendAsciiString(out, numbers);
    out += ",\n\"fileStarts\":";
    AppendAsciiString(out, ScriptFileStarts(site.treeFiles));
    // The headings of the top levels, in outline order.
    const int top = TopDepth(site);
    out += ",\n\"topDepth\":" + std::to_string(top) + ",\n\"top\":[";
    bool first = true;
    for (const CModernHeading& h : site.headings) {
        if (h.depth > top) continue;
        out += first ? "\n" : ",\n";
        first = false;
        AppendHeadingData(out, site, h);
    }
    out += "]});\n";
    page->WriteString(out);
    sink.Close(*page);
}

void WriteTreeFiles(const CModernSite& site, CPageSink& sink)
{
    // One run of pages that the sink's workers write, several at once; it ends at a file that cannot be created.
    sink.WritePages(
        site.treeFiles.size() - 1, [&](std::size_t f) { return TreeFileName(site, f); },
        [&](std::size_t f, CTextFileWriter& page) {
            // Of each heading its numeric anchor, id and text.
            std::string out = "quillmereTree(" + std::to_string(f) + ",[\n";
            for (std::size_t i = site.treeFiles[f]; i < site.treeFiles[f + 1]; ++i) {
                AppendHeadingData(out, site, site.headings[i]);
                out += i + 1 < site.treeFiles[f + 1] ? ",\n" : "\n";
                if (out.size() >= 1 << 16) {
                    page.WriteString(out);
                    out.clear();
                }
            }
            out += "]);\n";
            page.WriteString(out);
        },
        [&](std::size_t f) {
            std::size_t bytes = 0;
            for (std::size_t i = site.treeFiles[f]; i < site.treeFiles[f + 1]; ++i)
                bytes += site.headings[i].item->m_strText.str().size() + 16;
            return bytes;
        });
}

} // namespace quillmere
