#include "bench/hostile_outlines.h"

#include "bench/random.h"
#include "bench/vocabulary.h"

#include <algorithm>
#include <array>
#include <map>
#include <vector>

namespace {

constexpr std::array<HostileShapeName, 11> kNames{{
    {HostileShape::UpperCaseClosingTags, "upper-case-tags"},
    {HostileShape::SharedPrefixes, "shared-prefixes"},
    {HostileShape::WeekdayJournal, "weekday-journal"},
    {HostileShape::NestedRuns, "nested-runs"},
    {HostileShape::DenseJapanese, "dense-japanese"},
    {HostileShape::PageReferences, "page-references"},
    {HostileShape::GlossedHeadings, "glossed-headings"},
    {HostileShape::SectionNames, "section-names"},
    {HostileShape::LongHeading, "long-heading"},
    {HostileShape::LongHeadings, "long-headings"},
    {HostileShape::LongHeadingNames, "long-heading-names"},
}};

// Repeats unit on lines of perLine units until out reaches bytes.
void FillLines(std::string& out, std::string_view unit, std::size_t perLine, std::size_t bytes)
{
    std::size_t onLine = 0;
    while (out.size() < bytes) {
        out += unit;
        if (++onLine == perLine) {
            out += '\n';
            onLine = 0;
        }
    }
    if (onLine != 0) out += '\n';
}

std::string UpperCaseClosingTags(std::size_t bytes)
{
    std::string out = ".Tags\n";
    FillLines(out, "<b>bold</B> ", 20, bytes);
    return out;
}

std::string SharedPrefixes(std::size_t bytes)
{
    const std::string prefix = "The shared beginning of every heading in this outline, 64 bytes ";
    std::string out = ".Prefixes\n";
    for (std::size_t n = 0; out.size() < bytes; ++n) {
        out += ".." + prefix + std::to_string(n) + "\n";
        out += prefix + "and " + prefix + "again.\n";
    }
    return out;
}

std::string WeekdayJournal(std::size_t bytes)
{
    constexpr std::array<std::string_view, 7> kDays{"Monday", "Tuesday", "Wednesday", "Thursday",
                                                    "Friday", "Saturday", "Sunday"};
    Random random(7);
    std::string out;
    for (std::size_t n = 0; out.size() < bytes; ++n) {
        out += ".";
        out += kDays[n % kDays.size()];
        out += "\nA quiet day. Planned the next steps for ";
        out += random.Pick(std::span<const std::string_view>(kDays));
        out += " and wrote them down.\n";
    }
    return out;
}

std::string NestedRuns(std::size_t bytes)
{
    std::string out = ".Runs\n";
    for (std::size_t n = 1; n <= 64; ++n) out += ".." + std::string(n, 'a') + "\n";
    out += "..Body\n";
    out += std::string(bytes > out.size() ? bytes - out.size() : 1, 'a');
    out += '\n';
    return out;
}

// The UTF-8 characters of at least two bytes in text, most frequent first (ties in byte order).
std::vector<std::string> MostFrequentCharacters(std::string_view text, std::size_t count)
{
    std::map<std::string, std::size_t> seen;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        if (length > 1) ++seen[std::string(text.substr(i, length))];
        i += length;
    }
    std::vector<std::pair<std::string, std::size_t>> byCount(seen.begin(), seen.end());
    std::stable_sort(byCount.begin(), byCount.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    std::vector<std::string> out;
    for (std::size_t i = 0; i < byCount.size() && i < count; ++i) out.push_back(byCount[i].first);
    return out;
}

std::string DenseJapanese(std::size_t bytes)
{
    Random random(11);
    const auto nouns = vocabulary::JapaneseNouns();
    std::string out = ".日本語の文書\n";
    while (out.size() < bytes) {
        out += std::string(2 + random.Below(2), '.') + std::string(random.Pick(nouns)) + "\n";
        for (int sentences = 0; sentences < 6; ++sentences) {
            if (random.Percent(30)) {
                std::string sentence(random.Pick(vocabulary::JapaneseMentionSentences()));
                sentence.replace(sentence.find("{}"), 2, random.Pick(nouns));
                out += sentence;
            } else {
                out += random.Pick(vocabulary::JapaneseSentences());
            }
        }
        out += "\n";
    }
    std::string headings;
    for (const std::string& character : MostFrequentCharacters(out, 300)) headings += ".." + character + "\n";
    return out + headings;
}

std::string PageReferences(std::size_t bytes)
{
    Random random(13);
    std::string out = ".Pages\n";
    for (std::size_t n = 0; out.size() < bytes; ++n) {
        out += "..p" + std::to_string(n) + "(1)\n...Description\nSee";
        for (int r = 0; r < 20; ++r) {
            const std::size_t k = random.Below(n + 2);
            const unsigned kind = static_cast<unsigned>(random.Below(3));
            out += kind == 0 ? " p" : kind == 1 ? " P" : " nope";
            out += std::to_string(k) + (kind == 2 ? "(9)," : "(1),");
        }
        out += " and p" + std::to_string(n) + "(1) itself.\n";
    }
    return out;
}

std::string GlossedHeadings(std::size_t bytes)
{
    Random random(17);
    std::string out = ".Reference\n";
    for (std::size_t n = 0; out.size() < bytes; ++n) {
        const std::string id = std::to_string(n);
        for (const std::string& heading : {"..Module " + id, "...term" + id + " (Term " + id + ")",
                                           "...obj" + id + ".method" + id + "(a, b[, c])", "...call" + id + "(x)"}) {
            out += heading + "\n";
            for (int m = 0; m < 3; ++m) {
                const std::string k = std::to_string(random.Below(n + 1));
                out += "term" + k + ", obj" + k + ".method" + k + "(), obj" + k + ".method" + k + " and call" + k +
                       "(); ";
            }
            out += "\n";
        }
    }
    // One heading of nested parentheses, whose gloss is looked for once.
    return out + ".." + std::string(4096, '(') + "x" + std::string(4096, ')') + "\n";
}

std::string SectionNames(std::size_t bytes)
{
    std::string out = ".Manual\nOptions and --help of every page.\n";
    for (std::size_t n = 0; out.size() < bytes; ++n) {
        out += "..cmd" + std::to_string(n) + "(1)\n...オプション\n....--help\n...Options\n...説明\n";
        for (int m = 0; m < 10; ++m)
            out += "see Options, --help; 後述の オプション を参照。オプション を参照してください。Options again. ";
        out += "\n";
    }
    return out;
}

// Words of the vocabulary, spaced, until text holds at least bytes.
void AppendWords(std::string& text, Random& random, std::size_t bytes)
{
    const auto nouns = vocabulary::AsciiNouns();
    const std::size_t end = text.size() + bytes;
    while (text.size() < end) {
        text += random.Pick(nouns);
        text += ' ';
    }
}

// The heading's text is a pattern of the mention search as long as the outline, which mentions its beginning.
std::string LongHeading(std::size_t bytes)
{
    Random random(13);
    std::string heading;
    AppendWords(heading, random, bytes > 200 ? bytes - 200 : 1);
    return ".Long\nIt begins with " + heading.substr(0, 40) + ".\n.." + heading + "\nThe heading above.\n";
}

// Distinct texts of 1 KB each, which share no long prefix: the mention search holds about the outline's half in
// its patterns, and every pattern has an occurrence.
std::string LongHeadings(std::size_t bytes)
{
    Random random(17);
    std::string out = ".Headings\n";
    std::string previous = "Headings";
    while (out.size() < bytes) {
        std::string heading;
        AppendWords(heading, random, 1024);
        out += ".." + heading + "\nAfter " + previous + ".\n";
        previous = std::move(heading);
    }
    return out;
}

// One heading line of half the size, which from 2 MB on has more bytes than the mention search has room for states
// (one and a half times the size, at least 16 MiB, at 17 bytes a state) and is searched alone, beside the names of
// GlossedHeadings and the pages of PageReferences: their mentions are searched in a second pass, so the smart rule
// hands every one of them on until the once-per-body rule is applied after the last.
std::string LongHeadingNames(std::size_t bytes)
{
    Random random(19);
    std::string heading;
    AppendWords(heading, random, bytes / 2);
    const auto belowRoot = [](const std::string& outline) { return outline.substr(outline.find('\n') + 1); };
    return ".Long\n.." + heading + "\n" + belowRoot(GlossedHeadings(bytes / 4)) + belowRoot(PageReferences(bytes / 4));
}

} // namespace

std::span<const HostileShapeName> HostileShapeNames()
{
    return kNames;
}

std::optional<HostileShape> HostileShapeNamed(std::string_view name)
{
    for (const HostileShapeName& n : kNames)
        if (n.name == name) return n.shape;
    return std::nullopt;
}

std::string HostileOutline(HostileShape shape, std::size_t bytes)
{
    switch (shape) {
    case HostileShape::UpperCaseClosingTags: return UpperCaseClosingTags(bytes);
    case HostileShape::SharedPrefixes: return SharedPrefixes(bytes);
    case HostileShape::WeekdayJournal: return WeekdayJournal(bytes);
    case HostileShape::NestedRuns: return NestedRuns(bytes);
    case HostileShape::DenseJapanese: return DenseJapanese(bytes);
    case HostileShape::PageReferences: return PageReferences(bytes);
    case HostileShape::GlossedHeadings: return GlossedHeadings(bytes);
    case HostileShape::SectionNames: return SectionNames(bytes);
    case HostileShape::LongHeading: return LongHeading(bytes);
    case HostileShape::LongHeadings: return LongHeadings(bytes);
    case HostileShape::LongHeadingNames: return LongHeadingNames(bytes);
    }
    return {};
}
