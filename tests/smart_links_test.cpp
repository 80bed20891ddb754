#include "convert/smart_links.h"
#include "tests/test_support.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace {

const char* DropName(MentionDrop reason)
{
    switch (reason) {
    case MentionDrop::ShortHeading: return "short";
    case MentionDrop::CutWord: return "cut";
    case MentionDrop::OwnHeading: return "own";
    case MentionDrop::Repeated: return "repeated";
    }
    return "?";
}

class SmartLinksTest : public ::testing::Test, public OutlineFixture {
protected:
    // Loads the lines and runs the passes of an export up to the cross-links, by the given rule.
    void Link(const std::vector<std::string>& lines, LinkRule rule, CodePage cp = CodePage::Utf8)
    {
        LoadForLinking(lines, cp == CodePage::Utf8 ? EncodingMode::Utf8 : EncodingMode::Cp932);
        m_dropped.clear();
        if (rule == LinkRule::Smart) {
            m_dropped = LinkSmart(outline, SortHeadings(outline), true, true);
        } else {
            LinkHeadings(outline, SortHeadings(outline), true, pool);
        }
    }

    // Each link as "id of the heading whose body holds it:text>target id", in outline order.
    std::vector<std::string> Links() const
    {
        std::vector<std::string> links;
        for (const LinkView& link : ::Links(outline))
            links.push_back(std::to_string(link.item->m_nParentId) + ":" + link.text + ">" +
                            std::to_string(link.target->m_nId));
        return links;
    }

    // Each dropped mention as "source id:text>target id why".
    std::vector<std::string> Drops() const
    {
        std::vector<std::string> drops;
        for (const CDroppedMention& d : m_dropped)
            drops.push_back(std::to_string(d.sourceId) + ":" + d.text->str() + ">" + std::to_string(d.targetId) + " " +
                            DropName(d.reason));
        return drops;
    }

    std::vector<CDroppedMention> m_dropped;
};

struct RuleCase {
    const char* what;
    std::vector<std::string> lines;
    std::vector<std::string> all;   // the links of the default rule
    std::vector<std::string> smart; // the links of the smart rule
    std::vector<std::string> drops; // the mentions the smart rule dropped
    CodePage cp = CodePage::Utf8;
};

// Ids: the headings and text items number from 0 in outline order; a link names the heading whose body holds it.
const RuleCase kRuleCases[] = {
    {"a mention that cuts an ASCII word",
     {".M", "..pass", "..char", "...Note", "passwd, pass; charset, char, 9char."},
     {"3:pass>1", "3:pass>1", "3:char>2", "3:char>2", "3:char>2"},
     {"3:pass>1", "3:char>2"},
     {"3:pass>1 cut", "3:char>2 cut", "3:char>2 cut"}},
    {"only a letter or digit at the mention's own edge is checked",
     {".M", "..U_CO", "..--all", "...Note", "CPU_COUNT, x--all"},
     {"3:U_CO>1", "3:--all>2"},
     {"3:--all>2"},
     {"3:U_CO>1 cut"}},
    {"CJK text has no word edges",
     {".M", "..ファイル", "...Note", "設定ファイルを読む"},
     {"2:ファイル>1"},
     {"2:ファイル>1"},
     {}},
    {"a CP932 trail byte that looks like a letter is no word",
     {".M", "..Abc", "...Note", "\x83\x41" "Abc"}, // "アAbc"
     {"2:Abc>1"},
     {"2:Abc>1"},
     {},
     CodePage::Cp932},
    {"same-text headings in two chapters",
     {".Manual", "Options of all.", "..List", "See Options.", "...Options", "list options.", "..Copy",
      "See Options.", "...Options", "copy options.", "..Move", "See Options."},
     {"0:Options>8", "2:Options>8", "6:Options>8", "10:Options>8"},
     {"0:Options>4", "2:Options>4", "6:Options>8", "10:Options>8"},
     {}},
    {"among equally near headings the one before the mention",
     {".M", "..A", "...Xyz", "...Y", "See Xyz.", "...Xyz"},
     {"3:Xyz>5"},
     {"3:Xyz>2"},
     {}},
    {"a heading of the mention's own chapter below it",
     {".M", "..Xyz", "..A", "See Xyz.", "....Xyz"},
     {"2:Xyz>4"},
     {"2:Xyz>4"},
     {}},
    {"headings of one character or of one or two ASCII characters",
     {".R", "..式", "..-l", "..ab", "..abc", "..&&", "...Note", "数式 -l ab abc && a&b"},
     {"6:式>1", "6:-l>2", "6:ab>3", "6:abc>4", "6:&amp;&amp;>5"},
     {"6:abc>4"},
     {"6:式>1 short", "6:-l>2 short", "6:ab>3 short", "6:&amp;&amp;>5 short"}},
    {"a second root heading, whose ids start again",
     {".A", "..Opt", "x", ".B", "..Note", "See Opt.", "..Opt", "y"},
     {"1:Opt>3"},
     {"1:Opt>3"},
     {}},
    {"the second mention in a body",
     {".R", "..Cat", "..Dog", "Cat, Cat and Dog.", "..Eel", "Cat."},
     {"2:Cat>1", "2:Cat>1", "4:Cat>1"},
     {"2:Cat>1", "4:Cat>1"},
     {"2:Cat>1 repeated", "2:Dog>2 own"}},
    {"a repeated mention still covers the shorter heading inside it",
     {".R", "..Cat", "..Cat food", "...Menu", "Cat food or Cat food, not Cat."},
     {"3:Cat food>2", "3:Cat food>2", "3:Cat>1"},
     {"3:Cat food>2", "3:Cat>1"},
     {"3:Cat food>2 repeated"}},
    {"a mention of the heading in its own body covers nothing",
     {".R", "..Cat", "..Cat food", "Cat food is for a Cat."},
     {"2:Cat>1", "2:Cat>1"},
     {"2:Cat>1"},
     {"2:Cat food>2 own", "2:Cat>1 repeated"}},
};

TEST_F(SmartLinksTest, RulesOnTopOfTheDefaultRule)
{
    for (const RuleCase& c : kRuleCases) {
        Link(c.lines, LinkRule::All, c.cp);
        EXPECT_EQ(Links(), c.all) << c.what << " (all)";
        Link(c.lines, LinkRule::Smart, c.cp);
        EXPECT_EQ(Links(), c.smart) << c.what << " (smart)";
        EXPECT_EQ(Drops(), c.drops) << c.what << " (smart)";
    }
}

TEST_F(SmartLinksTest, LinksStayInsideTheirTextItems)
{
    Link({".R", "..Cat", "..Dog", "a Dog, a Cat, a Dog", "..Eel", "Dog"}, LinkRule::Smart);
    const std::vector<ItemView> expected = {
        {ITEM_HEADING, 0, -1, "R"},        {ITEM_HEADING, 1, 0, "Cat"},    {ITEM_HEADING, 2, 0, "Dog"},
        {ITEM_TEXT, 3, 2, "<p>\na Dog, a "}, {kLinkView, 1, 2, "Cat"},     {ITEM_TEXT, 3, 2, ", a Dog<br>\n</p>\n"},
        {ITEM_HEADING, 4, 0, "Eel"},       {ITEM_TEXT, 5, 4, "<p>\n"},     {kLinkView, 2, 4, "Dog"},
        {ITEM_TEXT, 5, 4, "<br>\n</p>\n"},
    };
    EXPECT_EQ(Items(outline), expected);
    EXPECT_EQ(outline.m_nLastId, 5);
}

TEST_F(SmartLinksTest, TheExportsLinkRule)
{
    const std::vector<std::string> lines = {".R", "..Cat", "Cat food", "..Dog", "Cat, Cat", "..Cat food", "Dog"};
    struct Case {
        LinkRule rule;
        std::vector<std::string> links;
    };
    const Case cases[] = {
        {LinkRule::All, {"1:Cat food>5", "3:Cat>1", "3:Cat>1", "5:Dog>3"}},
        {LinkRule::Smart, {"1:Cat food>5", "3:Cat>1", "5:Dog>3"}},
        {LinkRule::None, {}},
    };
    for (const Case& c : cases) {
        LoadLines(lines);
        options.splitLevel = 0;
        options.useStyleSheet = false;
        options.links = c.rule;
        const ExportResult result = Export();
        EXPECT_EQ(Links(), c.links);
        EXPECT_TRUE(result.failures.empty());
    }
}

TEST_F(SmartLinksTest, ManyLinksInOneItemComeInTextOrder)
{
    // Headings taken in link order w000, w001, ... are mentioned the other way round, so the links of the one body
    // are found last first.
    std::vector<std::string> lines = {".R", "..Note"};
    std::string body;
    std::vector<std::string> expected;
    for (int i = 299; i >= 0; --i) {
        char name[8];
        std::snprintf(name, sizeof name, "w%03d", i);
        body += std::string(name) + " ";
        expected.push_back("1:" + std::string(name) + ">" + std::to_string(3 + i)); // ids: R 0, Note 1, its text 2
    }
    lines.push_back(body);
    for (int i = 0; i < 300; ++i) {
        char name[8];
        std::snprintf(name, sizeof name, "..w%03d", i);
        lines.emplace_back(name);
    }
    Link(lines, LinkRule::Smart);
    EXPECT_EQ(Links(), expected);
    int lastId = -1;
    for (const auto& item : outline.m_items) {
        if (item->m_nKind != kLinkView) continue;
        EXPECT_GT(item->m_nId, lastId);
        lastId = item->m_nId;
    }
}

TEST_F(SmartLinksTest, ALaterExportKeepsTheLinksOfTheFirst)
{
    // The smart rule decides once per load: a later export, with the self-link option cleared or with the heading
    // texts numbered by the first one, makes no other links.
    struct Case {
        const char* what;
        std::vector<std::string> lines;
        bool numberItems;
        bool noSelfLinksLater;
    };
    const Case cases[] = {
        {"self links allowed later", {".R", "..Cat", "..Dog", "Cat, Cat and Cat.", "..Cat food", "Cat food, Cat."},
         false, false},
        // Numbered, "..Same" becomes "1 Same": the root "Same" would then be the only heading of that text.
        {"numbered texts", {".Same", ".Root", "..Same", "..Other", "Same and Same."}, true, true},
        {"own heading numbered", {".Same", ".Root", "..Same", "Same here."}, true, true},
    };
    for (const Case& c : cases) {
        fs.files.clear();
        LoadLines(c.lines);
        options.splitLevel = 0;
        options.numberItems = c.numberItems;
        options.noSelfLinks = true; // the case before may have cleared it
        options.useStyleSheet = false;
        options.links = LinkRule::Smart;
        options.keepDroppedMentions = true;
        Export();
        const bool droppedFirst = !dropped.empty();
        const std::vector<std::string> links = Links();
        const auto pages = fs.files;
        options.noSelfLinks = c.noSelfLinksLater;
        Export();
        EXPECT_EQ(Links(), links) << c.what;
        EXPECT_TRUE(dropped.empty()) << c.what;
        if (c.noSelfLinksLater) {
            EXPECT_EQ(fs.files, pages) << c.what;
        }
        EXPECT_TRUE(droppedFirst) << c.what << ": the first export dropped mentions";
    }
}

} // namespace
