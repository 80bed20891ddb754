// Measures the cross-links of outlines under the link rules all and smart: links per 1,000 words of body text and
// the share of links with a fault a reader meets. A link is faulty when
// - it points at a heading whose text other headings share, and one of those has a closer common ancestor with the
//   body that holds the link (the link lands in another chapter than it should);
// - it cuts an ASCII word ("ch[ar]", "p[as]swd");
// - its text is one character, or one or two ASCII characters ("式", "-l").
// A word is a run of ASCII letters and digits, or one character outside ASCII (text without spaces, such as
// Japanese, has no other word boundary this can see). "fine" counts the links without a fault; "other chap" the
// links, faulty or not, to a heading whose text other headings share and that lies in another chapter than the
// body (their closest common ancestor is the root).
//
// Two checks of what a reader of a manual expects, counted here from the links and the texts alone:
// - "sect else": links to a section name of another chapter than the body's. Chapters are the headings of two dots,
//   each with the headings below it; a section name is a heading text that headings of two chapters or more have
//   ("OPTIONS"). A link counts when its text or its target's text is one and the target lies in another chapter
//   than the body (or the body in none). Target: 0.
// - "page refs": the manual page references "name(N)" in the bodies (name of ASCII letters, digits and "_.:+-", N
//   a digit and letters) for which a chapter "name(N)" or "name" exists, ASCII case folded, other than the chapter
//   the reference stands in (the page the reader is on); "unlinked" the share of them that no link overlaps.
//   Target: under 5 %.
// The outlines are taken to have one root: heading ids must be distinct.
//
//   quillmere_link_stats OUTLINE...

#include "bench/discarding_file_system.h"
#include "convert/mention_rules.h"
#include "convert/smart_rules.h"
#include "export/export.h"
#include "outline/reader.h"
#include "platform/work_pool.h"

#include <cctype>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <unordered_map>

namespace {

bool IsAsciiAlnum(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

std::string Lower(std::string text)
{
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

std::size_t CountWords(const COutline& outline)
{
    std::size_t words = 0;
    for (const auto& item : outline.m_items) {
        if (item->m_nKind != ITEM_TEXT) continue;
        const std::string& text = item->m_strText.str();
        bool inWord = false;
        for (std::size_t i = 0; i < text.size(); i += CharLength(outline.m_codePage, text, i)) {
            const bool ascii = static_cast<unsigned char>(text[i]) < 0x80;
            if (!ascii) ++words;
            if (ascii && IsAsciiAlnum(text[i]) && !inWord) ++words;
            inWord = ascii && IsAsciiAlnum(text[i]);
        }
    }
    return words;
}

struct Figures {
    std::size_t words = 0;
    std::size_t links = 0;
    std::size_t faulty = 0;
    std::size_t farTarget = 0;
    std::size_t cutWord = 0;
    std::size_t shortHeading = 0;
    std::size_t otherChapter = 0;
    std::size_t sectionElsewhere = 0;
    std::size_t pageReferences = 0;
    std::size_t unlinkedReferences = 0;
};

class CLinkCheck {
public:
    explicit CLinkCheck(const COutline& outline)
    {
        for (const auto& item : outline.m_items) {
            if (item->m_nKind != ITEM_HEADING) continue;
            m_parent[item->m_nId] = item->m_nParentId;
            m_sameText[item->m_strText.str()].push_back(item->m_nId);
        }
        constexpr int chapterLevel = 2;
        for (const auto& item : outline.m_items) {
            if (item->m_nKind != ITEM_HEADING || item->m_nLevel < chapterLevel) continue;
            if (item->m_nLevel == chapterLevel) {
                m_chapter[item->m_nId] = item->m_nId;
                m_chapterNames.emplace(Lower(item->m_strText.str()), item->m_nId);
            } else if (const auto parent = m_chapter.find(item->m_nParentId); parent != m_chapter.end()) {
                m_chapter[item->m_nId] = parent->second;
            }
        }
        for (const auto& [text, ids] : m_sameText) {
            std::set<int> chapters;
            for (const int id : ids)
                if (m_chapter.contains(id)) chapters.insert(m_chapter.at(id));
            if (chapters.size() >= 2) m_sectionNames.insert(text);
        }
    }

    std::size_t Depth(int id) const
    {
        std::size_t depth = 0;
        for (; id >= 0; id = m_parent.at(id)) ++depth;
        return depth;
    }

    std::size_t CommonDepth(int a, int b) const
    {
        std::size_t da = Depth(a), db = Depth(b);
        for (; da > db; --da) a = m_parent.at(a);
        for (; db > da; --db) b = m_parent.at(b);
        for (; a != b; --da) {
            a = m_parent.at(a);
            b = m_parent.at(b);
        }
        return da;
    }

    // The link's heading has a namesake closer to the body.
    bool FarTarget(int body, int target, const std::string& targetText) const
    {
        const std::size_t depth = CommonDepth(body, target);
        for (const int other : m_sameText.at(targetText)) {
            if (CommonDepth(body, other) > depth) return true;
        }
        return false;
    }

    bool OtherChapter(int body, int target, const std::string& targetText) const
    {
        return m_sameText.at(targetText).size() > 1 && CommonDepth(body, target) <= 1;
    }

    bool SectionElsewhere(int body, int target, const std::string& text, const std::string& targetText) const
    {
        if (!m_sectionNames.contains(text) && !m_sectionNames.contains(targetText)) return false;
        const auto inBody = m_chapter.find(body);
        const auto inTarget = m_chapter.find(target);
        return inBody == m_chapter.end() || inTarget == m_chapter.end() || inBody->second != inTarget->second;
    }

    // Whether a chapter other than the body's has the name of the reference "name(N)".
    bool NamesAnotherChapter(int body, const std::string& reference) const
    {
        const auto named = m_chapterNames.find(Lower(reference));
        const auto bare = m_chapterNames.find(Lower(reference.substr(0, reference.find('('))));
        const auto chapter = m_chapter.find(body);
        const int own = chapter == m_chapter.end() ? -1 : chapter->second;
        return (named != m_chapterNames.end() && named->second != own) ||
               (bare != m_chapterNames.end() && bare->second != own);
    }

private:
    std::unordered_map<int, int> m_parent;
    std::unordered_map<int, int> m_chapter;
    std::map<std::string, std::vector<int>> m_sameText;
    std::set<std::string> m_sectionNames;
    std::map<std::string, int> m_chapterNames; // lower case, each to its chapter's id
};

// The bytes of the body just before or after a link of the text item at pos: the item's own, else those of the
// neighbouring text item of the same body.
std::string Neighbour(const COutline& outline, COutlineItemList::const_iterator pos, const CTextLink& link,
                      bool before)
{
    const std::string& text = (*pos)->m_strText.str();
    std::string own = before ? text.substr(0, link.begin) : text.substr(link.end());
    if (!own.empty()) return own;
    const int body = (*pos)->m_nParentId;
    if (before ? pos == outline.m_items.begin() : std::next(pos) == outline.m_items.end()) return {};
    const COutlineItem& item = **(before ? std::prev(pos) : std::next(pos));
    if (item.m_nParentId != body || item.m_nKind != ITEM_TEXT) return {};
    return item.m_strText.str();
}

bool IsPageNameChar(char c)
{
    return IsAsciiAlnum(c) || c == '_' || c == '.' || c == ':' || c == '+' || c == '-';
}

// Calls found(begin, end) for each manual page reference "name(N)" in text. Only ASCII bytes are looked at, and a
// byte of a multi-byte character never counts as one.
template <typename Found>
void ForEachPageReference(CodePage cp, const std::string& text, Found found)
{
    std::vector<bool> single(text.size() + 1, false);
    for (std::size_t i = 0; i < text.size(); i += CharLength(cp, text, i)) single[i] = CharLength(cp, text, i) == 1;
    for (std::size_t open = 0; open < text.size(); ++open) {
        if (text[open] != '(' || !single[open]) continue;
        std::size_t close = open + 1;
        while (close < text.size() && IsAsciiAlnum(text[close]) && close - open <= 8) ++close;
        if (close == open + 1 || close >= text.size() || text[close] != ')' || !std::isdigit(static_cast<unsigned char>(text[open + 1])))
            continue;
        std::size_t begin = open;
        while (begin > 0 && single[begin - 1] && IsPageNameChar(text[begin - 1])) --begin;
        while (begin < open && !IsAsciiAlnum(text[begin]) && text[begin] != '_') ++begin;
        if (begin < open) found(begin, close + 1);
    }
}

Figures Measure(const std::string& path, const std::string& bytes, LinkRule rule)
{
    DiscardingFileSystem fs;
    fs.AddInput(path, bytes);
    CWorkPool pool(DefaultPoolThreads());
    COutline outline;
    Figures f;
    if (!LoadOutline(fs, pool, CString(path), EncodingMode::Auto, outline).Loaded()) return f;
    f.words = CountWords(outline);
    ExportOptions options;
    options.links = rule;
    ExportOutline(outline, fs, pool, options);

    const CLinkCheck check(outline);
    std::vector<unsigned char> edges;
    for (auto pos = outline.m_items.begin(); pos != outline.m_items.end(); ++pos) {
        const COutlineItem& item = **pos;
        const std::span<const CTextLink> links = outline.LinksOf(item);
        for (const CTextLink& link : links) {
            ++f.links;
            // Numbering is off, so a link's target text is its heading's text; the link's own text may be an alias.
            const std::string text = item.m_strText.str().substr(link.begin, link.length);
            const std::string& targetText = outline.m_headings[link.heading]->m_strText.str();
            const int body = item.m_nParentId;
            const int target = outline.m_headings[link.heading]->m_nId;
            const bool far = check.FarTarget(body, target, targetText);
            const std::string before = Neighbour(outline, pos, link, true);
            const std::string joined = before + text + Neighbour(outline, pos, link, false);
            MarkMentionEdges(outline.m_codePage, joined, edges);
            const bool cut = CutsWord(joined, edges, before.size(), before.size() + text.size());
            const bool tiny = IsShortHeading(outline.m_codePage, text);
            f.farTarget += far;
            f.cutWord += cut;
            f.shortHeading += tiny;
            f.faulty += far || cut || tiny;
            f.otherChapter += check.OtherChapter(body, target, targetText);
            f.sectionElsewhere += check.SectionElsewhere(body, target, text, targetText);
        }
        if (item.m_nKind != ITEM_TEXT) continue;
        ForEachPageReference(outline.m_codePage, item.m_strText.str(), [&](std::size_t begin, std::size_t end) {
            if (!check.NamesAnotherChapter(item.m_nParentId, item.m_strText.str().substr(begin, end - begin))) return;
            ++f.pageReferences;
            bool linked = false;
            for (const CTextLink& link : links) linked = linked || (link.begin < end && begin < link.end());
            f.unlinkedReferences += !linked;
        });
    }
    return f;
}

double Share(std::size_t part, std::size_t whole)
{
    return whole == 0 ? 0.0 : 100.0 * static_cast<double>(part) / static_cast<double>(whole);
}

} // namespace

int main(int argc, char** argv)
{
    std::printf("%-16s %-6s %8s %7s %10s %7s %7s %8s %7s %7s %10s %9s %9s %9s\n", "outline", "rule", "words", "links",
                "per 1000 w", "fine", "faulty", "far tgt", "cut", "short", "other chap", "sect else", "page refs",
                "unlinked");
    for (int a = 1; a < argc; ++a) {
        std::ifstream in(argv[a], std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const std::string path = std::string("/stats/") + "outline.txt";
        for (const auto& [name, rule] : {std::pair{"all", LinkRule::All}, std::pair{"smart", LinkRule::Smart}}) {
            const Figures f = Measure(path, bytes, rule);
            std::string label = argv[a];
            label = label.substr(label.rfind('/') + 1);
            const double perThousand =
                1000.0 * static_cast<double>(f.links) / static_cast<double>(f.words ? f.words : 1);
            std::printf("%-16s %-6s %8zu %7zu %10.1f %7zu %6.1f%% %7.1f%% %6.1f%% %6.1f%% %9.1f%% %9zu %9zu %8.1f%%\n",
                        label.c_str(), name, f.words, f.links, perThousand, f.links - f.faulty,
                        Share(f.faulty, f.links), Share(f.farTarget, f.links), Share(f.cutWord, f.links),
                        Share(f.shortHeading, f.links), Share(f.otherChapter, f.links), f.sectionElsewhere,
                        f.pageReferences, Share(f.unlinkedReferences, f.pageReferences));
        }
    }
    return 0;
}
