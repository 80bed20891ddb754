// The one-pass cross-link search against the per-heading walk (LinkHeading for each heading in link order), on
// seeded random outlines full of short, long, nested, equal and overlapping heading texts.

#include "export/link_step.h"
#include "tests/per_heading_links.h"
#include "tests/test_support.h"

#include <gtest/gtest.h>

#include <random>
#include <unordered_map>

namespace {

// One load of an outline, exported either with the real link step (an empty LinkStep) or with the per-heading walk.
struct Conversion {
    CWorkPool pool{kTestThreads};
    MemoryFileSystem fs;
    COutline outline;

    void Load(const std::string& text, EncodingMode mode)
    {
        fs.files["/d/o.txt"] = text;
        LoadOutline(fs, pool, "/d/o.txt", mode, outline);
    }
    void Export(const ExportOptions& options, const LinkStep& linkStep)
    {
        ExportLinkingWith(linkStep, outline, fs, pool, options);
    }
};

// Every item with the position of a link's target heading in the list, so that a link to the wrong one of two
// equal headings shows.
std::vector<std::string> Describe(const COutline& c)
{
    std::unordered_map<const COutlineItem*, std::size_t> indexOfItem;
    for (const COutlineItem* item : c.m_items) indexOfItem.emplace(item, indexOfItem.size());
    std::vector<std::string> out;
    for (const COutlineItem* item : c.m_items) {
        std::string d = std::to_string(item->m_nKind) + "/" + std::to_string(item->m_nId) + "/" +
                        std::to_string(item->m_nParentId) + "/" + item->m_strText.str();
        for (const CTextLink& link : c.LinksOf(*item)) {
            const COutlineItem* target = c.m_headings.at(link.heading);
            d += " [" + std::to_string(link.begin) + "+" + std::to_string(link.length) + " -> " +
                 std::to_string(target->m_nId) + " at " + std::to_string(indexOfItem.at(target)) + "]";
        }
        out.push_back(d);
    }
    return out;
}

class OutlineMaker {
public:
    OutlineMaker(unsigned seed, CodePage cp) : m_rng(seed), m_cp(cp) {}

    std::string Make()
    {
        // Few short pieces, so that heading texts contain, overlap and equal one another and bodies mention them.
        const std::vector<std::string> pieces =
            m_cp == CodePage::Utf8
                ? std::vector<std::string>{"a", "b", "ab", "ba", "&", "<", ">", "\"", "\xE3\x82\xA2", "\xC3\xA9", " ",
                                           "br", "p", "amp", "lt"}
                : std::vector<std::string>{"a", "b", "ab", "&", "<", "\x83\x41", "A", "\x83", "\x5C", " ", "br", "p",
                                           "amp", "\x83\x5C"};
        std::vector<std::string> texts;
        const int distinct = Pick(2, 12);
        for (int i = 0; i < distinct; ++i) texts.push_back(Phrase(pieces, Pick(1, 4)));
        std::string out = "." + texts[0] + "\n";
        const int headings = Pick(2, 25);
        for (int h = 0; h < headings; ++h) {
            const int depth = Pick(0, 9) == 0 ? 1 : Pick(2, 5);
            out += std::string(static_cast<std::size_t>(depth), '.') + texts[static_cast<std::size_t>(Pick(0, distinct - 1))] + "\n";
            const int lines = Pick(0, 3);
            for (int l = 0; l < lines; ++l) {
                std::string line;
                const int words = Pick(0, 12);
                for (int w = 0; w < words; ++w) {
                    const int what = Pick(0, 9);
                    if (what < 4) line += texts[static_cast<std::size_t>(Pick(0, distinct - 1))];
                    else if (what == 4) line += Pick(0, 1) ? "<b>" : "</b>";
                    else line += pieces[static_cast<std::size_t>(Pick(0, static_cast<int>(pieces.size()) - 1))];
                }
                out += line + "\n";
            }
        }
        return out;
    }

private:
    int Pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(m_rng); }
    std::string Phrase(const std::vector<std::string>& pieces, int n)
    {
        std::string s;
        for (int i = 0; i < n; ++i) s += pieces[static_cast<std::size_t>(Pick(0, static_cast<int>(pieces.size()) - 1))];
        return s;
    }

    std::mt19937 m_rng;
    CodePage m_cp;
};

// The real link step on pool with room for only a few automaton states: the heading texts are searched a few at a
// time, and those longer than the room each alone, without an automaton.
LinkStep LinkInSmallBatches(CWorkPool& pool)
{
    return [&pool](COutline& outline, const std::vector<const COutlineItem*>& headings, bool noSelfLinks) {
        LinkHeadings(outline, headings, noSelfLinks, pool, 120);
    };
}

ExportOptions Variant(unsigned variant)
{
    ExportOptions options;
    options.splitLevel = static_cast<int>(variant % 4);
    options.allowTags = (variant & 4) != 0;
    options.noSelfLinks = (variant & 8) != 0;
    options.numberItems = (variant & 16) != 0;
    options.useStyleSheet = false;
    return options;
}

TEST(LinkSearch, SameItemsAndPagesAsThePerHeadingWalk)
{
    for (const CodePage cp : {CodePage::Utf8, CodePage::Cp932}) {
        for (unsigned seed = 1; seed <= 300; ++seed) {
            const std::string text = OutlineMaker(seed, cp).Make();
            Conversion fast;
            Conversion batched;
            Conversion walk;
            for (Conversion* r : {&fast, &batched, &walk}) {
                r->Load(text, cp == CodePage::Utf8 ? EncodingMode::Utf8 : EncodingMode::Cp932);
                ASSERT_FALSE(r->outline.m_items.empty()) << text;
            }
            // The first export and two later ones with other options, on the same load.
            for (const unsigned variant : {seed, seed * 7 + 3, seed * 13 + 8}) {
                fast.Export(Variant(variant), LinkStep());
                batched.Export(Variant(variant), LinkInSmallBatches(batched.pool));
                walk.Export(Variant(variant), LinkEachHeading);
                ASSERT_EQ(Describe(fast.outline), Describe(walk.outline))
                    << "seed " << seed << " variant " << variant << "\n" << text;
                ASSERT_EQ(Describe(batched.outline), Describe(walk.outline))
                    << "in batches: seed " << seed << " variant " << variant << "\n" << text;
                ASSERT_EQ(fast.outline.m_nLastId, walk.outline.m_nLastId);
                ASSERT_EQ(fast.fs.files, walk.fs.files) << "seed " << seed;
            }
        }
    }
}

// Export both ways and compare items, ids and pages.
void ExpectSameAsThePerHeadingWalk(const std::string& text, unsigned variant)
{
    Conversion fast;
    Conversion batched;
    Conversion walk;
    for (Conversion* r : {&fast, &batched, &walk}) r->Load(text, EncodingMode::Auto);
    fast.Export(Variant(variant), LinkStep());
    batched.Export(Variant(variant), LinkInSmallBatches(batched.pool));
    walk.Export(Variant(variant), LinkEachHeading);
    ASSERT_EQ(Describe(fast.outline), Describe(walk.outline)) << "variant " << variant;
    ASSERT_EQ(Describe(batched.outline), Describe(walk.outline)) << "in batches, variant " << variant;
    EXPECT_EQ(fast.outline.m_nLastId, walk.outline.m_nLastId);
    EXPECT_EQ(fast.fs.files, walk.fs.files);
}

// Bodies long and dense enough that the search decides mentions many times while it passes over one text item:
// short headings over a small alphabet that overlap, contain and follow one another, some of them equal.
TEST(LinkSearch, DenseMentionsInOneLongBody)
{
    for (unsigned seed = 1; seed <= 6; ++seed) {
        std::mt19937 rng(seed);
        auto pick = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
        const std::string alphabet = seed % 2 ? "abc" : "abcd";
        auto word = [&](int length) {
            std::string w;
            for (int i = 0; i < length; ++i) w += alphabet[static_cast<std::size_t>(pick(0, static_cast<int>(alphabet.size()) - 1))];
            return w;
        };
        std::string outline = ".R\n";
        std::vector<std::string> texts;
        for (int h = 0; h < 14; ++h) texts.push_back(word(pick(1, 7)));
        for (int h = 0; h < 18; ++h) {
            outline += std::string(static_cast<std::size_t>(pick(2, 3)), '.') + texts[static_cast<std::size_t>(pick(0, 13))] + "\n";
            if (pick(0, 3) == 0) outline += word(pick(1, 30)) + "\n";
        }
        std::string body;
        while (body.size() < 120'000) {
            body += pick(0, 40) == 0 ? texts[static_cast<std::size_t>(pick(0, 13))] + std::string(pick(0, 1) ? " " : "&amp;")
                                     : word(pick(1, 20));
        }
        outline += "..Body\n" + body + "\n";
        ExpectSameAsThePerHeadingWalk(outline, seed * 8);
    }
}

// The headings "a" to 64 times "a" and a body of "a"s: every position holds 64 mentions, and the longest heading
// takes them up to the last few bytes, which the shorter ones share.
TEST(LinkSearch, NestedRunsOfOneLetter)
{
    std::string outline = ".R\n";
    for (std::size_t n = 1; n <= 64; ++n) outline += ".." + std::string(n, 'a') + "\n";
    outline += "..Body\n" + std::string(100'003, 'a') + "\n" + std::string(1000, 'a') + "b" + std::string(37, 'a') + "\n";
    ExpectSameAsThePerHeadingWalk(outline, 1);
}

// Enough bodies that runs of them are searched on several threads: the links must come out in list order with the
// ids of one thread, equal headings in different runs included.
TEST(LinkSearch, ManyBodiesSearchedInRuns)
{
    std::mt19937 rng(5);
    auto pick = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    const std::vector<std::string> texts{"Cat", "Cat food", "Dog", "food", "Garden", "A", "&amp;"};
    std::string outline = ".Root\n";
    for (int h = 0; h < 300; ++h) {
        outline += std::string(static_cast<std::size_t>(pick(2, 4)), '.') + texts[static_cast<std::size_t>(pick(0, 6))] + "\n";
        std::string body;
        while (body.size() < 1500) body += texts[static_cast<std::size_t>(pick(0, 6))] + (pick(0, 3) ? " and " : "\n");
        outline += body + "\n";
    }
    ExpectSameAsThePerHeadingWalk(outline, 9);
}

TEST(LinkSearch, LongHeadingsInsideLongBodies)
{
    // Many distinct headings that are prefixes and suffixes of one another, and a body mentioning all of them.
    std::string text = ".Root\n";
    std::string body;
    for (int i = 1; i <= 60; ++i) {
        const std::string heading = std::string(static_cast<std::size_t>(i % 7 + 1), 'x') + std::to_string(i % 9);
        text += (i % 3 == 0 ? "..." : "..") + heading + "\n";
        body += heading + " y" + heading.substr(1) + " ";
    }
    // Long headings that share their first 70 bytes, and mentions cut short.
    const std::string stem(70, 'P');
    for (const std::string& heading : {stem + "a", stem + "b", stem + stem, stem}) {
        text += "..." + heading + "\n";
        body += heading + " " + heading.substr(0, heading.size() - 1) + " ";
    }
    text += "..End\n" + body + stem + stem + stem + "\n";
    Conversion fast;
    Conversion batched;
    Conversion walk;
    for (Conversion* r : {&fast, &batched, &walk}) r->Load(text, EncodingMode::Auto);
    fast.Export(Variant(1), LinkStep());
    batched.Export(Variant(1), LinkInSmallBatches(batched.pool));
    walk.Export(Variant(1), LinkEachHeading);
    EXPECT_EQ(Describe(fast.outline), Describe(walk.outline));
    EXPECT_EQ(Describe(batched.outline), Describe(walk.outline));
    EXPECT_GT(Texts(fast.outline, kLinkView).size(), 68U);
}

} // namespace
