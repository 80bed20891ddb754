#include "html/modern_writers.h"
#include "html/script_numbers.h"
#include "html/search_fold.h"
#include "html/script_string.h"
#include "html/site_assets.h"
#include "outline/encoding.h"

namespace {

// Plain UTF-8 text as a script string. The script-string encoder reads text in the outline's code page as the
// pages show it, escaped for HTML: so the text goes back into the outline's code page, which every character of it
// came from, and its "&" is escaped.
void AppendPlainString(std::string& out, CodePage cp, std::string_view utf8)
{
    std::string escaped;
    escaped.reserve(utf8.size());
    bool ascii = true;
    for (const char c : utf8) {
        if (c == '&') escaped += "&amp;";
        else escaped += c;
        ascii = ascii && static_cast<unsigned char>(c) < 0x80;
    }
    AppendScriptString(out, cp, ascii || cp == CodePage::Utf8 ? escaped : Utf8ToCodePage(cp, escaped));
}

void AppendAsciiString(std::string& out, std::string_view text)
{
    AppendScriptString(out, CodePage::Utf8, text);
}

void WriteFile(CPageSink& sink, const CString& name, const std::string& text)
{
    std::optional<CTextFileWriter> page = sink.Open(name);
    if (!page) return;
    page->WriteString(text);
    sink.Close(*page);
}

} // namespace

void WriteSearchIndex(const CModernSite& site, const CSearchIndex& index, CPageSink& sink)
{
    const CodePage cp = site.codePage;
    // The reader's code and what it needs to find its way in the files: the first token of each file of terms
    // (null for a file without any), the first section of each file of texts.
    std::string out(kSearchScript);
    out += "({\"prefix\":";
    AppendAsciiString(out, site.prefixHref);
    out += ",\n\"sections\":" + std::to_string(index.sections) + ",\n\"terms\":[";
    for (std::size_t f = 0; f < index.terms.size(); ++f) {
        if (f > 0) out += ',';
        const std::string& tokens = index.terms[f].tokens;
        if (tokens.empty()) out += "null";
        else AppendPlainString(out, cp, std::string_view(tokens).substr(0, tokens.find(' ')));
    }
    std::string numbers;
    for (std::size_t f = 1; f < index.texts.size(); ++f)
        AppendScriptNumber(numbers, index.texts[f].firstSection - index.texts[f - 1].firstSection);
    out += "],\n\"textStarts\":";
    AppendAsciiString(out, numbers);
    out += "});\n";
    WriteFile(sink, SearchFileName(site), out);

    for (std::size_t f = 0; f < index.terms.size(); ++f) {
        const CSearchTerms& terms = index.terms[f];
        out = "quillmereSearch(\"terms\"," + std::to_string(f) + ",";
        AppendPlainString(out, cp, terms.tokens);
        out += ",";
        AppendAsciiString(out, terms.sections);
        out += ",\n";
        AppendAsciiString(out, terms.postings);
        out += ");\n";
        WriteFile(sink, SearchTermsFileName(site, f), out);
    }
    for (std::size_t f = 0; f < index.texts.size(); ++f) {
        const CCodedTexts& coded = index.texts[f].coded;
        out = "quillmereSearch(\"texts\"," + std::to_string(f) + "," + std::to_string(coded.singles) + ",";
        std::string alphabet;
        for (const char32_t c : coded.alphabet) AppendUtf8(alphabet, c);
        AppendPlainString(out, cp, alphabet);
        out += ",[\n";
        for (std::size_t t = 0; t < coded.texts.size(); ++t) {
            if (t > 0) out += t % 2 == 0 ? ",\n" : ",";
            AppendPlainString(out, cp, coded.texts[t]);
        }
        out += "]);\n";
        WriteFile(sink, SearchTextsFileName(site, f), out);
    }
}
