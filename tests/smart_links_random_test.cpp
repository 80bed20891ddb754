// The smart rule on random outlines, checked against what it promises, heading by heading and body by body.

#include "convert/links.h"
#include "convert/smart_links.h"
#include "tests/test_support.h"

#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <random>
#include <set>

namespace {

// Heading texts that share prefixes, contain each other, are short, or are Japanese; bodies are made of them, of
// letters that glue onto them, and of spaces.
const std::vector<std::string> kTexts = {"ab", "abc", "abcd", "bc", "Cat", "Cat food", "式", "数式", "x&y", "-l"};
const std::vector<std::string> kGlue = {" ", " ", "z", "9", "、", "-", "&"};
// The texts above that are too short to link.
const std::set<std::string> kShort = {"ab", "bc", "式", "-l"};

bool IsAlnum(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) != 0;
}

std::vector<std::string> RandomOutline(std::mt19937& random)
{
    std::vector<std::string> lines = {".Root"};
    int depth = 1;
    const int headings = 1 + static_cast<int>(random() % 12);
    for (int h = 0; h < headings; ++h) {
        depth = 2 + static_cast<int>(random() % static_cast<unsigned>(std::min(depth, 3)));
        lines.push_back(std::string(static_cast<std::size_t>(depth), '.') + kTexts[random() % kTexts.size()]);
        std::string body;
        for (unsigned w = random() % 8; w > 0; --w)
            body += (random() % 2 ? kTexts[random() % kTexts.size()] : "") + kGlue[random() % kGlue.size()];
        if (!body.empty()) lines.push_back(body);
    }
    return lines;
}

struct Heading {
    int parent;
    std::size_t order; // position among the headings
    std::string text;
};

std::size_t Depth(const std::map<int, Heading>& headings, int id)
{
    std::size_t depth = 0;
    for (; id >= 0; id = headings.at(id).parent) ++depth;
    return depth;
}

std::size_t CommonDepth(const std::map<int, Heading>& headings, int a, int b)
{
    std::set<int> above;
    for (; a >= 0; a = headings.at(a).parent) above.insert(a);
    for (; b >= 0 && !above.contains(b); b = headings.at(b).parent) {
    }
    return b < 0 ? 0 : Depth(headings, b);
}

// The heading of the text nearest a mention in body, by comparing them all.
int Nearest(const std::map<int, Heading>& headings, int body, const std::string& text)
{
    const std::size_t at = headings.at(body).order;
    int best = -1;
    for (const auto& [id, h] : headings) {
        if (h.text != text) continue;
        if (best < 0) {
            best = id;
            continue;
        }
        const Heading& b = headings.at(best);
        const std::size_t dh = CommonDepth(headings, body, id), db = CommonDepth(headings, body, best);
        const bool hBefore = h.order <= at, bBefore = b.order <= at;
        if (dh > db || (dh == db && hBefore != bBefore && hBefore) ||
            (dh == db && hBefore == bBefore && (hBefore ? h.order > b.order : h.order < b.order)))
            best = id;
    }
    return best;
}

class SmartLinksRandomTest : public ::testing::Test, public OutlineFixture {};

// What a run of the smart rule made: the items with their links, and the dropped mentions.
std::vector<std::string> Outcome(const COutline& outline, const std::vector<CDroppedMention>& dropped)
{
    std::vector<std::string> out;
    for (const ItemView& v : Items(outline))
        out.push_back(std::to_string(v.kind) + " " + std::to_string(v.id) + " " + std::to_string(v.parent) + " " + v.text);
    for (const CDroppedMention& d : dropped)
        out.push_back("dropped " + std::to_string(d.sourceId) + " " + std::to_string(d.targetId) + " " +
                      std::to_string(d.sourceHeading) + " " + std::to_string(d.targetHeading) + " " +
                      d.text->str() + " " + std::to_string(static_cast<int>(d.reason)));
    return out;
}

TEST_F(SmartLinksRandomTest, KeepsEveryPromise)
{
    std::mt19937 random(11);
    for (int round = 0; round < 300; ++round) {
        const std::vector<std::string> lines = RandomOutline(random);
        const bool noSelfLinks = random() % 2 == 0;
        const std::string what = "round " + std::to_string(round) + ": " + Lines(lines);

        // The bodies as the pages would hold them without links, for comparing.
        LoadForLinking(lines);
        std::map<int, std::string> plain;
        for (const auto& item : outline.m_items) {
            if (item->m_nKind == ITEM_TEXT) plain[item->m_nParentId] += item->m_strText.str();
        }
        const std::vector<CDroppedMention> dropped = LinkSmart(outline, SortHeadings(outline), noSelfLinks, true);

        std::map<int, Heading> headings;
        std::map<int, std::string> joined;
        std::set<int> ids;
        for (const auto& item : outline.m_items) {
            ASSERT_TRUE(ids.insert(item->m_nId).second) << what;
            if (item->m_nKind == ITEM_HEADING)
                headings[item->m_nId] = {item->m_nParentId, headings.size(), item->m_strText.str()};
            else
                joined[item->m_nParentId] += item->m_strText.str();
        }
        EXPECT_EQ(joined, plain) << what;

        std::set<std::pair<int, int>> linked; // (body, target)
        const std::vector<ItemView> views = Items(outline);
        for (std::size_t v = 0; v < views.size(); ++v) {
            const ItemView& link = views[v];
            if (link.kind != kLinkView) continue;
            const int body = link.parent;
            const int target = link.id;
            const std::string& text = link.text;
            EXPECT_EQ(headings.at(target).text, text) << what;
            EXPECT_FALSE(kShort.contains(text)) << what << text;
            EXPECT_TRUE(linked.insert({body, target}).second) << what << "twice in a body: " << text;
            EXPECT_EQ(target, Nearest(headings, body, text)) << what << text;
            EXPECT_FALSE(noSelfLinks && target == body) << what << text;
            // The text around the link within its body.
            std::string before, after;
            for (std::size_t p = v; p > 0 && views[p - 1].kind != ITEM_HEADING;) before.insert(0, views[--p].text);
            for (std::size_t p = v + 1; p < views.size() && views[p].kind != ITEM_HEADING; ++p) after += views[p].text;
            // All is UTF-8, where an ASCII byte is always a character of its own.
            EXPECT_FALSE(!before.empty() && IsAlnum(before.back()) && IsAlnum(text.front())) << what << text;
            EXPECT_FALSE(!after.empty() && IsAlnum(after.front()) && IsAlnum(text.back())) << what << text;
        }
        for (const CDroppedMention& d : dropped) {
            EXPECT_EQ(headings.at(d.targetId).text, d.text->str()) << what;
            EXPECT_EQ(d.targetId, Nearest(headings, d.sourceId, d.text->str())) << what;
        }
    }
}

// With room for only a few states per search, the heading texts are searched a few at a time, the long ones each
// alone without an automaton: the links and the dropped mentions, in their order, are those of one pass. Half the
// rounds first link with the default rule without self links, as an earlier export does.
TEST_F(SmartLinksRandomTest, PassesOverBatchesOfHeadingTextsGiveTheSameOutcome)
{
    std::mt19937 random(23);
    for (int round = 0; round < 300; ++round) {
        const std::vector<std::string> lines = RandomOutline(random);
        const bool noSelfLinks = random() % 2 == 0;
        const bool earlierExport = round % 2 == 1;
        std::vector<std::vector<std::string>> outcomes;
        for (const std::size_t bytes : {std::size_t{1} << 24, std::size_t{60}, std::size_t{100}}) {
            LoadForLinking(lines);
            if (earlierExport) LinkHeadings(outline, SortHeadings(outline), true);
            const std::vector<CDroppedMention> dropped =
                LinkSmart(outline, SortHeadings(outline), noSelfLinks, true, bytes);
            outcomes.push_back(Outcome(outline, dropped));
        }
        ASSERT_EQ(outcomes[1], outcomes[0]) << "round " << round << ": " << Lines(lines);
        ASSERT_EQ(outcomes[2], outcomes[0]) << "round " << round << ": " << Lines(lines);
    }
}

} // namespace
