// The smart rule on random outlines, checked against what it promises, heading by heading and body by body. What a
// name is (its aliases, whether it is code or a word) is given here for each heading text by hand, and the nearest
// heading is found by comparing them all.

#include "convert/links.h"
#include "convert/smart_links.h"
#include "tests/test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <random>
#include <set>

namespace {

// A heading text of the random outlines and what the rules make of it.
struct Vocable {
    std::string text;                 // as the outline has it
    std::vector<std::string> aliases; // the other names it is found by, when no heading has them as its text
    bool tiny = false;                // never linked
    bool code = false;                // written like code: found in any chapter
    bool scoped = false;              // an option or an unqualified call: found in another chapter only directly
                                      // below it
    bool shortWord = false;           // a word of at most three characters, not ASCII: only as a reference
};

// Texts that share prefixes, contain each other, are short, Japanese, glossed or call signatures.
const std::vector<Vocable> kVocabulary = {
    {"ab", {}, true, false, false, false},
    {"abc", {}, false, false, false, false},
    {"abcd", {}, false, false, false, false},
    {"bc", {}, true, false, false, false},
    {"Cat", {}, false, false, false, false},
    {"Cat food", {}, false, false, false, false},
    {"Cat (ネコ)", {"Cat"}, false, false, false, false},
    {"式", {}, true, false, false, false},
    {"数式", {}, false, false, false, true},
    {"展開", {}, false, false, false, true},
    {"位置パラメータ(Positional)", {"位置パラメータ"}, false, false, false, false},
    {"x&amp;y", {}, false, true, false, false},
    {"-l", {}, true, false, false, false},
    {"--all", {}, false, true, true, false},
    {"fs.open(path)", {"fs.open()", "fs.open"}, false, true, false, false},
    {"draw(x)", {"draw()"}, false, true, true, false},
    {"read(2)", {}, false, true, false, false},
};

// What bodies are made of besides the names: mentions of the aliases, manual page references, reference words,
// letters that glue onto names, and spaces.
const std::vector<std::string> kMentions = {"fs.open()", "fs.open", "draw()", "位置パラメータ", "READ(2)", "read(2)"};
const std::vector<std::string> kGlue = {" ", " ", "z", "9", "_", "、", "-", "&", "see ", "後述の ", " を参照。"};

const Vocable* VocableOf(const std::string& escaped)
{
    for (const Vocable& v : kVocabulary)
        if (v.text == escaped) return &v;
    return nullptr;
}

std::string Unescaped(std::string text)
{
    const std::size_t amp = text.find("&amp;");
    return amp == std::string::npos ? text : text.replace(amp, 5, "&");
}

std::vector<std::string> RandomOutline(std::mt19937& random)
{
    std::vector<std::string> lines = {".Root"};
    int depth = 1;
    const int headings = 1 + static_cast<int>(random() % 14);
    const auto pick = [&](const auto& list) -> const auto& { return list[random() % list.size()]; };
    for (int h = 0; h < headings; ++h) {
        depth = 2 + static_cast<int>(random() % static_cast<unsigned>(std::min(depth, 3)));
        lines.push_back(std::string(static_cast<std::size_t>(depth), '.') + Unescaped(pick(kVocabulary).text));
        std::string body;
        for (unsigned w = random() % 10; w > 0; --w) {
            const unsigned kind = random() % 4;
            if (kind == 0) body += Unescaped(pick(kVocabulary).text);
            if (kind == 1) body += pick(kMentions);
            body += pick(kGlue);
        }
        if (!body.empty()) lines.push_back(body);
    }
    return lines;
}

struct Heading {
    int parent;
    std::size_t order; // position among the headings
    std::string text;
};

using Headings = std::map<int, Heading>;

std::size_t Depth(const Headings& headings, int id)
{
    std::size_t depth = 0;
    for (id = headings.at(id).parent; id >= 0; id = headings.at(id).parent) ++depth;
    return depth;
}

// The heading directly below the root that id lies in, or -1 for the root.
int ChapterOf(const Headings& headings, int id)
{
    for (; id >= 0; id = headings.at(id).parent)
        if (Depth(headings, id) == 1) return id;
    return -1;
}

bool Holds(const Headings& headings, int ancestor, int id)
{
    for (; id >= 0; id = headings.at(id).parent)
        if (id == ancestor) return true;
    return false;
}

std::size_t CommonDepth(const Headings& headings, int a, int b)
{
    std::set<int> above;
    for (; a >= 0; a = headings.at(a).parent) above.insert(a);
    for (; b >= 0 && !above.contains(b); b = headings.at(b).parent) {
    }
    return b < 0 ? 0 : Depth(headings, b) + 1;
}

// Of the candidates, the heading nearest a mention in body, by comparing them all.
int Nearest(const Headings& headings, int body, const std::set<int>& candidates)
{
    const std::size_t at = headings.at(body).order;
    int best = -1;
    for (const int id : candidates) {
        const Heading& h = headings.at(id);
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

// The names of the outline: for each, the headings it finds, and whether they lie in two chapters or more; and the
// chapters that are pages of a manual, whose words are their own.
struct Names {
    std::map<std::string, std::set<int>> headingsOf;
    std::map<std::string, const Vocable*> vocableOf; // for an alias, the vocable it is an alias of
    std::set<std::string> sectionNames;
    std::set<int> pages;

    explicit Names(const Headings& headings)
    {
        std::map<std::string, std::set<int>> byAlias;
        for (const auto& [id, h] : headings) {
            headingsOf[h.text].insert(id);
            if (const Vocable* v = VocableOf(h.text)) {
                vocableOf[h.text] = v;
                for (const std::string& alias : v->aliases) byAlias[alias].insert(id);
            }
        }
        for (const auto& [name, ids] : headingsOf)
            if (InChapters(headings, ids) >= 2) sectionNames.insert(name);
        // Pages: every chapter when at least half of two or more hold a section name, else those named "read(2)".
        std::set<int> chapters, holding;
        for (const auto& [id, h] : headings) {
            if (Depth(headings, id) == 1) chapters.insert(id);
            if (ChapterOf(headings, id) >= 0 && sectionNames.contains(h.text)) holding.insert(ChapterOf(headings, id));
        }
        for (const int chapter : chapters)
            if ((chapters.size() >= 2 && 2 * holding.size() >= chapters.size()) || headings.at(chapter).text == "read(2)")
                pages.insert(chapter);
        for (const auto& [alias, ids] : byAlias) {
            if (headingsOf.contains(alias) || InChapters(headings, ids) >= 2) continue;
            headingsOf[alias] = ids;
            vocableOf[alias] = VocableOf(headings.at(*ids.begin()).text);
        }
    }

    static std::size_t InChapters(const Headings& headings, const std::set<int>& ids)
    {
        std::set<int> chapters;
        for (const int id : ids)
            if (ChapterOf(headings, id) >= 0) chapters.insert(ChapterOf(headings, id));
        return chapters.size();
    }
};

bool IsWordChar(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_';
}

bool IsJoin(char c)
{
    return c == '.' || c == '-' || c == '/';
}

// Whether text, standing between before and after, cuts a word or a name joined by ".", "-" or "/". All is UTF-8,
// where an ASCII byte is always a character of its own.
bool CutsWord(const std::string& before, const std::string& text, const std::string& after)
{
    if (text.front() == '-' && !before.empty() && (IsWordChar(before.back()) || before.back() == '-')) return true;
    if (IsWordChar(text.front()) && !before.empty()) {
        if (IsWordChar(before.back())) return true;
        if (before.size() >= 2 && IsJoin(before.back()) &&
            (IsWordChar(before[before.size() - 2]) || (before.back() == '-' && before[before.size() - 2] == '-')))
            return true;
    }
    if (IsWordChar(text.back()) && !after.empty()) {
        if (IsWordChar(after.front())) return true;
        if (after.size() >= 2 && IsJoin(after.front()) && IsWordChar(after[1])) return true;
    }
    return false;
}

std::string TrimEnd(std::string s)
{
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

bool IsReference(const std::string& before, const std::string& after)
{
    const std::string b = TrimEnd(before);
    const std::size_t a = after.find_first_not_of(' ');
    return b.ends_with("see") || b.ends_with("後述の") || (a != std::string::npos && after.substr(a).starts_with("を参照"));
}

std::string Lower(std::string s)
{
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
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
    std::size_t linksSeen = 0;
    std::size_t referencesSeen = 0;
    for (int round = 0; round < 400; ++round) {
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

        Headings headings;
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
        const Names names(headings);

        std::set<std::pair<int, int>> inPassing; // (body, target) of the links that are no reference
        const std::vector<ItemView> views = Items(outline);
        for (std::size_t v = 0; v < views.size(); ++v) {
            const ItemView& link = views[v];
            if (link.kind != kLinkView) continue;
            ++linksSeen;
            const int body = link.parent;
            const int target = link.id;
            const std::string& text = link.text;
            // The text around the link within its body.
            std::string before, after;
            for (std::size_t p = v; p > 0 && views[p - 1].kind != ITEM_HEADING;) before.insert(0, views[--p].text);
            for (std::size_t p = v + 1; p < views.size() && views[p].kind != ITEM_HEADING; ++p) after += views[p].text;
            const bool reference = IsReference(before, after);
            referencesSeen += reference;
            EXPECT_FALSE(noSelfLinks && Holds(headings, target, body)) << what << text;
            const bool ownChapter = ChapterOf(headings, body) >= 0 && ChapterOf(headings, body) == ChapterOf(headings, target);

            if (Lower(text) == "read(2)") {
                // A manual page reference, READ(2) as read(2): linked each time, to the nearest page of the name.
                ASSERT_TRUE(names.headingsOf.contains("read(2)")) << what;
                EXPECT_EQ(target, Nearest(headings, body, names.headingsOf.at("read(2)"))) << what << text;
                continue;
            }
            // A page reference stands on its own, after a path too ("/etc/fstab(5)"); a name does not cut a word.
            EXPECT_FALSE(CutsWord(before, text, after)) << what << text;
            ASSERT_TRUE(names.headingsOf.contains(text)) << what << "no name: " << text;
            const std::set<int>& found = names.headingsOf.at(text);
            EXPECT_TRUE(found.contains(target)) << what << text;
            EXPECT_EQ(target, Nearest(headings, body, found)) << what << text;
            const Vocable* vocable = names.vocableOf.contains(text) ? names.vocableOf.at(text) : nullptr;
            const bool scoped = vocable != nullptr && vocable->scoped && (text != vocable->text || text == "--all");
            const bool code = vocable != nullptr && (vocable->code || scoped);
            EXPECT_FALSE(vocable != nullptr && vocable->tiny) << what << text;
            if (names.sectionNames.contains(text)) {
                EXPECT_TRUE(ownChapter) << what << "section name elsewhere: " << text;
            }
            const std::size_t depth = Depth(headings, target);
            const bool inPage = depth >= 2 && names.pages.contains(ChapterOf(headings, target));
            if (!code && inPage) {
                EXPECT_TRUE(ownChapter) << what << "a page's word elsewhere: " << text;
            }
            const bool lowerWord = std::all_of(text.begin(), text.end(), [](char c) { return c >= 'a' && c <= 'z'; });
            const bool shortWord = vocable != nullptr && vocable->shortWord && text == vocable->text;
            if (!code && ((inPage && depth == 2) || (depth >= 2 && (lowerWord || shortWord)))) {
                EXPECT_TRUE(reference) << what << "in passing: " << text;
            }
            if (scoped && inPage && depth > 2) {
                EXPECT_TRUE(ownChapter) << what << "another page's option or call: " << text;
            }
            // Only the first link to a heading in a body, in link order, may be no reference.
            if (!reference) {
                EXPECT_TRUE(inPassing.insert({body, target}).second) << what << "twice in a body: " << text;
            }
        }
        for (const CDroppedMention& d : dropped) {
            const std::string& text = d.text->str();
            const std::string name = Lower(text) == "read(2)" ? "read(2)" : text;
            ASSERT_TRUE(names.headingsOf.contains(name)) << what << "no name: " << text;
            EXPECT_EQ(d.targetId, Nearest(headings, d.sourceId, names.headingsOf.at(name))) << what << text;
        }
    }
    // The rounds reach the rules: enough links, and enough of them written as references.
    EXPECT_GT(linksSeen, 500u);
    EXPECT_GT(referencesSeen, 50u);
}

// Puts tags after spaces of the bodies, which cut each body into several text items: a heading found by names of
// several batches is then mentioned in the items of one body in another order than the batches'.
std::vector<std::string> WithTags(std::vector<std::string> lines, std::mt19937& random)
{
    for (std::string& line : lines) {
        if (line.starts_with('.')) continue;
        std::string tagged;
        for (const char c : line) {
            tagged += c;
            if (c == ' ' && random() % 2 == 0) tagged += "<br>";
        }
        line = std::move(tagged);
    }
    return lines;
}

// With room for only a few states per search, the names are searched a few at a time, the long ones each alone
// without an automaton: the links and the dropped mentions, in their order, are those of one pass. Half the rounds
// first link with the default rule without self links, as an earlier export does; half cut the bodies with tags.
TEST_F(SmartLinksRandomTest, PassesOverBatchesOfHeadingTextsGiveTheSameOutcome)
{
    std::mt19937 random(23);
    for (int round = 0; round < 600; ++round) {
        std::vector<std::string> lines = RandomOutline(random);
        const bool tags = round % 4 >= 2;
        if (tags) lines = WithTags(std::move(lines), random);
        const bool noSelfLinks = random() % 2 == 0;
        const bool earlierExport = round % 2 == 1;
        std::vector<std::vector<std::string>> outcomes;
        for (const std::size_t bytes : {std::size_t{1} << 24, std::size_t{60}, std::size_t{100}, std::size_t{300}}) {
            LoadLines(lines);
            if (tags) SplitTags(outline, pool);
            EscapeText(outline, pool);
            BreakLines(outline, pool);
            MarkParagraphs(outline, pool);
            if (earlierExport) LinkHeadings(outline, SortHeadings(outline), true, pool);
            const std::vector<CDroppedMention> dropped =
                LinkSmart(outline, SortHeadings(outline), noSelfLinks, true, bytes);
            outcomes.push_back(Outcome(outline, dropped));
        }
        for (std::size_t o = 1; o < outcomes.size(); ++o)
            ASSERT_EQ(outcomes[o], outcomes[0]) << "round " << round << ", budget " << o << ": " << Lines(lines);
    }
}

} // namespace
