#include "html/modern_writers.h"
#include "html/script_numbers.h"
#include "html/search_docs.h"
#include "html/search_fold.h"
#include "html/script_string.h"
#include "html/site_assets.h"
#include "outline/encoding.h"

namespace quillmere {

namespace {

// Plain UTF-8 text as a script string: the index's texts, and the engine's own ASCII (a link, script numbers).
void AppendPlainString(std::string& out, std::string_view utf8)
{
    AppendScriptString(out, CodePage::Utf8, utf8, ScriptText::Plain);
}

void WriteFile(CPageSink& sink, const CString& name, const std::string& text)
{
    std::optional<CTextFileWriter> page = sink.Open(name);
    if (!page) return;
    page->WriteString(text);
    sink.Close(*page);
}

} // namespace

std::string SearchTermsFileText(const CSearchIndex& index, std::size_t f)
{
    const CSearchTerms terms = SearchTermsOf(index, f);
    std::string out;
    out.reserve(terms.sections.size() + terms.postings.size() + 64);
    out += "quillmereSearch(\"terms\"," + std::to_string(f) + ",";
    AppendPlainString(out, terms.sections);
    out += ",\n";
    AppendPlainString(out, terms.postings);
    out += ");\n";
    return out;
}

std::string SearchTextsFileText(std::size_t f, const CCodedTexts& coded)
{
    // Held until the pages are written, the file is made at its size once: its texts, each in quotes and after a
    // comma, and an alphabet of six bytes a character at most.
    std::size_t size = 64 + 6 * coded.alphabet.size();
    for (const std::string& text : coded.texts) size += text.size() + 4;
    std::string out;
    out.reserve(size);
    out += "quillmereSearch(\"texts\"," + std::to_string(f) + "," + std::to_string(coded.singles) + ",";
    std::string alphabet;
    for (const char32_t c : coded.alphabet) AppendUtf8(alphabet, c);
    AppendPlainString(out, alphabet);
    out += ",[\n";
    for (std::size_t t = 0; t < coded.texts.size(); ++t) {
        if (t > 0) out += t % 2 == 0 ? ",\n" : ",";
        AppendPlainString(out, coded.texts[t]);
    }
    out += "]);\n";
    return out;
}

CSearchFiles MakeSearchFiles(const CModernSite& site, const COutline& outline, CWorkPool& pool)
{
    CSearchFiles files{{}, BuildSearchIndex(outline, SearchFileCounts(outline), pool)};
    const CSearchIndex& index = files.index;
    // The reader's code and what it needs to find its way in the files: the number of buckets, the first bucket of
    // each file of terms but the first and the first section of each file of texts but the first, each counted from
    // the one before.
    files.table = kSearchScript;
    std::string& out = files.table;
    out += "({\"prefix\":";
    AppendPlainString(out, site.prefixHref);
    out += ",\n\"sections\":" + std::to_string(index.sections) + ",\n\"buckets\":" +
           std::to_string(index.buckets) + ",\n\"termStarts\":";
    AppendPlainString(out, ScriptFileStarts(index.termFirsts));
    out += ",\n\"textStarts\":";
    AppendPlainString(out, ScriptFileStarts(index.textFirsts));
    out += "});\n";
    return files;
}

void WriteSearchFiles(const CModernSite& site, CSearchIndexFiles& search, CPageSink& sink)
{
    CSearchFiles& files = search.Terms();
    WriteFile(sink, SearchFileName(site), files.table);
    // The files of terms and those of texts, as one run of pages that the sink's workers write, several at once;
    // like the content pages, the run ends at a file that cannot be created.
    const std::size_t terms = files.index.termFirsts.size() - 1;
    sink.WritePages(
        terms + search.TextCount(),
        [&](std::size_t f) { return f < terms ? SearchTermsFileName(site, f) : SearchTextsFileName(site, f - terms); },
        [&](std::size_t f, CTextFileWriter& page) {
            page.WriteString(f < terms ? SearchTermsFileText(files.index, f) : search.TakeText(f - terms));
        },
        [&](std::size_t f) { return f < terms ? SearchTermsBytes(files.index, f) : kSearchTextsFileBytes; });
}

} // namespace quillmere
