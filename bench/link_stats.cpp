// Measures the cross-links of outlines under the link rules all and smart: links per 1,000 words of body text and
// the share of links with a fault a reader meets. A link is faulty when
// - it points at a heading whose text other headings share, and one of those has a closer common ancestor with the
//   body that holds the link (the link lands in another chapter than it should);
// - it cuts an ASCII word ("ch[ar]", "p[as]swd");
// - its heading is one character, or one or two ASCII characters ("式", "-l").
// A word is a run of ASCII letters and digits, or one character outside ASCII (text without spaces, such as
// Japanese, has no other word boundary this can see). "fine" counts the links without a fault; "other chap" the
// links, faulty or not, to a heading whose text other headings share and that lies in another chapter than the
// body (their closest common ancestor is the root).
//
//   quillmere_link_stats OUTLINE...

#include "bench/discarding_file_system.h"
#include "convert/mention_rules.h"
#include "convert/smart_rules.h"
#include "export/export.h"
#include "outline/reader.h"
#include "platform/work_pool.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <unordered_map>

namespace {

bool IsAsciiAlnum(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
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

private:
    std::unordered_map<int, int> m_parent;
    std::map<std::string, std::vector<int>> m_sameText;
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
        for (const CTextLink& link : outline.LinksOf(item)) {
            ++f.links;
            // Numbering is off, so a link's text is its heading's text.
            const std::string text = item.m_strText.str().substr(link.begin, link.length);
            const int body = item.m_nParentId;
            const int target = outline.m_headings[link.heading]->m_nId;
            const bool far = check.FarTarget(body, target, text);
            const std::string before = Neighbour(outline, pos, link, true);
            const std::string joined = before + text + Neighbour(outline, pos, link, false);
            MarkMentionEdges(outline.m_codePage, joined, edges);
            const bool cut = CutsWord(joined, edges, before.size(), before.size() + text.size());
            const bool tiny = IsShortHeading(outline.m_codePage, text);
            f.farTarget += far;
            f.cutWord += cut;
            f.shortHeading += tiny;
            f.faulty += far || cut || tiny;
            f.otherChapter += check.OtherChapter(body, target, text);
        }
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
    std::printf("%-16s %-6s %8s %7s %10s %7s %7s %8s %7s %7s %10s\n", "outline", "rule", "words", "links",
                "per 1000 w", "fine", "faulty", "far tgt", "cut", "short", "other chap");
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
            std::printf("%-16s %-6s %8zu %7zu %10.1f %7zu %6.1f%% %7.1f%% %6.1f%% %6.1f%% %9.1f%%\n", label.c_str(),
                        name, f.words, f.links, perThousand, f.links - f.faulty, Share(f.faulty, f.links),
                        Share(f.farTarget, f.links), Share(f.cutWord, f.links), Share(f.shortHeading, f.links),
                        Share(f.otherChapter, f.links));
        }
    }
    return 0;
}
