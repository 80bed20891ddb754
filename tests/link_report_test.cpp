/*
 * Checks the tab-separated report of an export's links and dropped mentions, and the sentence
 * quoted for each link. The report tests load a small outline, set the options, export, and only
 * then ask for the report, because it is built from the outline and the dropped mentions that the
 * export leaves behind. The sentence tests need no export: they hand an escaped text item to
 * CLinkSentence and ask for the text around a byte range.
 */
#include "convert/link_report.h"
#include "convert/link_sentence.h"
#include "outline/encoding.h"
#include "tests/test_support.h"

#include <gtest/gtest.h>

namespace {

class LinkReportTest : public ::testing::Test, public OutlineFixture {
protected:
    // Loads the outline afresh on each call, so one test can compare several rules without links
    // of the previous export in the way. Dropped mentions are asked for under every rule, which
    // shows that a rule that drops nothing adds no such rows.
    std::string Report(LinkRule rule)
    {
        // The ids run Doc 0, its text 1, Tom & Jerry 2, its text 3, char 4, 式 5 and its text 6.
        // The level 3 heading 式 shares the third page with char.
        LoadLines({".Doc", "See Tom & Jerry, charm.", "..Tom & Jerry", "Tom & Jerry\tmeet char.", "..char",
                   "...式", "Tom & Jerry, and Tom & Jerry."});
        options.useStyleSheet = false;
        options.links = rule;
        options.keepDroppedMentions = true;
        Export();
        return LinkReport(outline, dropped);
    }
};

TEST_F(LinkReportTest, EveryLinkAndEveryDroppedMentionWithItsRule)
{
    // Nine columns. In a link's row "dropped by" is empty, which shows as two tabs in a row after
    // the text; a dropped mention names its rule there and leaves the last column empty.
    const std::string header = "source\tsource page\ttarget\ttarget page\ttext\tdropped by\tsource place\ttarget place"
                               "\tsentence\n";
    EXPECT_EQ(Report(LinkRule::All),
              header + "Doc\tDoccontent1.html#000000\tTom & Jerry\tDoccontent2.html#000002\tTom & Jerry\t\tDoc\t"
                       "Tom & Jerry\tSee [[Tom & Jerry]], charm.\n"
                       "Doc\tDoccontent1.html#000000\tchar\tDoccontent3.html#000004\tchar\t\tDoc\tchar\t"
                       "See Tom & Jerry, [[char]]m.\n"
                       "Tom & Jerry\tDoccontent2.html#000002\tchar\tDoccontent3.html#000004\tchar\t\tTom & Jerry\t"
                       "char\tTom & Jerry\\tmeet [[char]].\n"
                       "式\tDoccontent3.html#000005\tTom & Jerry\tDoccontent2.html#000002\tTom & Jerry\t\tchar > 式\t"
                       "Tom & Jerry\t[[Tom & Jerry]], and Tom & Jerry.\n"
                       "式\tDoccontent3.html#000005\tTom & Jerry\tDoccontent2.html#000002\tTom & Jerry\t\tchar > 式\t"
                       "Tom & Jerry\tTom & Jerry, and [[Tom & Jerry]].\n");
    // A dropped mention has no sentence: only the first mention of each in a body is kept where it stands.
    EXPECT_EQ(Report(LinkRule::Smart),
              header + "Doc\tDoccontent1.html#000000\tTom & Jerry\tDoccontent2.html#000002\tTom & Jerry\t\tDoc\t"
                       "Tom & Jerry\tSee [[Tom & Jerry]], charm.\n"
                       "Doc\tDoccontent1.html#000000\tchar\tDoccontent3.html#000004\tchar\tcut word\tDoc\tchar\t\n"
                       "Tom & Jerry\tDoccontent2.html#000002\tchar\tDoccontent3.html#000004\tchar\t\tTom & Jerry\t"
                       "char\tTom & Jerry\\tmeet [[char]].\n"
                       "Tom & Jerry\tDoccontent2.html#000002\tTom & Jerry\tDoccontent2.html#000002\tTom & Jerry\t"
                       "own heading\tTom & Jerry\tTom & Jerry\t\n"
                       "式\tDoccontent3.html#000005\tTom & Jerry\tDoccontent2.html#000002\tTom & Jerry\t\tchar > 式\t"
                       "Tom & Jerry\t[[Tom & Jerry]], and Tom & Jerry.\n"
                       "式\tDoccontent3.html#000005\tTom & Jerry\tDoccontent2.html#000002\tTom & Jerry\trepeated\t"
                       "char > 式\tTom & Jerry\t\n");
    // With no links wanted, nothing counts as dropped either, and the header still comes out.
    EXPECT_EQ(Report(LinkRule::None), header);
}

// A tab in the title goes into the page names too; a lone CR stays in a heading of a file with LF line ends.
TEST_F(LinkReportTest, TabsLineEndsAndBackslashesAreEscapedInEveryColumn)
{
    LoadLines({".Tab\there\\", "See Cat\rDog\tand Cat\rDog.", "..Cat\rDog"});
    options.splitLevel = 0;
    options.useStyleSheet = false;
    Export();
    const std::string report = LinkReport(outline, dropped);
    // A raw tab would start a new column and a raw CR could break the row, so both are written as
    // a backslash and a letter. The backslash is doubled as well, which keeps a typed \t apart
    // from an escaped tab.
    EXPECT_EQ(report, "source\tsource page\ttarget\ttarget page\ttext\tdropped by\tsource place\ttarget place"
                      "\tsentence\n"
                      "Tab\\there\\\\\tTab\\there\\\\content.html#000000\tCat\\rDog\t"
                      "Tab\\there\\\\content.html#000002\tCat\\rDog\t\tTab\\there\\\\\tCat\\rDog\t"
                      "See [[Cat\\rDog]]\\tand Cat\\rDog.\n"
                      "Tab\\there\\\\\tTab\\there\\\\content.html#000000\tCat\\rDog\t"
                      "Tab\\there\\\\content.html#000002\tCat\\rDog\t\tTab\\there\\\\\tCat\\rDog\t"
                      "See Cat\\rDog\\tand [[Cat\\rDog]].\n");
}

TEST_F(LinkReportTest, HeadingsOfSeveralRootsWhoseIdsRepeat)
{
    // Ids: A 0, Opt 1, x 2, then B 0, Note 1, its text 2, More 3, Opt 4. The pages are named after the first root.
    LoadLines({".A", "..Opt", "x", ".B", "..Note", "See Opt and Opt.", "...More", "....Opt"});
    options.splitLevel = 0;
    options.useStyleSheet = false;
    options.links = LinkRule::Smart;
    options.keepDroppedMentions = true;
    Export();
    // An id alone does not tell headings apart here: 1 is both A's Opt and B's Note. The row must
    // name Note as the source, and of the two equal headings the link goes to id 4, the Opt under
    // the same root as the mention.
    EXPECT_EQ(LinkReport(outline, dropped),
              "source\tsource page\ttarget\ttarget page\ttext\tdropped by\tsource place\ttarget place\tsentence\n"
              "Note\tAcontent.html#000001\tOpt\tAcontent.html#000004\tOpt\t\tNote\tNote > More > Opt\t"
              "See [[Opt]] and Opt.\n"
              "Note\tAcontent.html#000001\tOpt\tAcontent.html#000004\tOpt\trepeated\tNote\tNote > More > Opt\t\n");
}

TEST_F(LinkReportTest, PlacesOfDeepHeadings)
{
    // A place names the chapter, the parent and the heading, however deep it lies.
    LoadLines({".Doc", "..Chapter", "...Section", "....Part", ".....Step", "......Deep", "Deep", "..Other",
               "See Deep."});
    options.splitLevel = 0;
    // Lets the mention in Deep's own body become a link, so that the deep place appears as a
    // source and as a target.
    options.noSelfLinks = false;
    options.useStyleSheet = false;
    Export();
    // Section and Part, between the chapter and the parent, shrink to one "…". The root Doc is
    // left out of the places. The ids are Deep 5, its text 6 and Other 7.
    EXPECT_EQ(LinkReport(outline, {}),
              "source\tsource page\ttarget\ttarget page\ttext\tdropped by\tsource place\ttarget place\tsentence\n"
              "Deep\tDoccontent.html#000005\tDeep\tDoccontent.html#000005\tDeep\t\tChapter > … > Step > Deep\t"
              "Chapter > … > Step > Deep\t[[Deep]]\n"
              "Other\tDoccontent.html#000007\tDeep\tDoccontent.html#000005\tDeep\t\tOther\t"
              "Chapter > … > Step > Deep\tSee [[Deep]].\n");
}

// One text item, the link to look for in it and the sentence expected around it. The link is
// written in its escaped form, as it stands in the text, and the expected sentence stays escaped
// too.
struct SentenceCase {
    const char* what;
    std::string text; // an escaped text item, in UTF-8
    std::string link;
    std::string sentence;
    CodePage cp = CodePage::Utf8;
};

TEST(LinkSentence, TheSentenceAroundEachLink)
{
    // Longer than what is kept on one side of a link: 239 letters and the space make 240
    // characters, and "…" marks the cut.
    const std::string longRun(300, 'x');
    const SentenceCase cases[] = {
        {"between full stops", "<p>\nFirst one. See Tom here. Last.<br>\n</p>\n", "Tom", "See [[Tom]] here."},
        {"up to the line's end", "<p>\nOne.<br>\nSee Tom &amp; Jerry<br>\nTwo.<br>\n</p>\n", "Tom &amp; Jerry",
         "See [[Tom &amp; Jerry]]"},
        {"Japanese full stops", "<p>\n前の文。後述の 展開 を参照。次の文。<br>\n</p>\n", "展開", "後述の [[展開]] を参照。"},
        {"a long sentence is cut", "<p>\n" + longRun + " Tom " + longRun + "<br>\n</p>\n", "Tom",
         "…" + std::string(239, 'x') + " [[Tom]] " + std::string(239, 'x') + "…"},
        {"Shift_JIS, whose \"ソ\" ends in a backslash byte", "<p>\n前の文。ソース を参照。<br>\n</p>\n", "ソース",
         "[[ソース]] を参照。", CodePage::Cp932},
    };
    for (const SentenceCase& c : cases) {
        const std::string text = Utf8ToCodePage(c.cp, c.text);
        const std::string link = Utf8ToCodePage(c.cp, c.link);
        // The offset is taken after the conversion because Around gets byte positions in the
        // item's own code page: ソース has 9 bytes in UTF-8 but 6 in Shift_JIS.
        const std::size_t begin = text.find(link);
        CLinkSentence sentence(c.cp, text);
        EXPECT_EQ(CodePageToUtf8(c.cp, sentence.Around(begin, begin + link.size())), c.sentence) << c.what;
    }
}

TEST(LinkSentence, LinksOfOneItemInTurn)
{
    const std::string text = "<p>\nA cat. A dog and a cat. A bird.<br>\n</p>\n";
    // One object answers for all links of the item, asked in rising order: the words begin at
    // bytes 6, 13 and 30. An earlier answer must not shift a later one.
    CLinkSentence sentence(CodePage::Utf8, text);
    std::vector<std::string> sentences;
    for (const std::string_view word : {"cat", "dog", "bird"}) {
        const std::size_t begin = text.find(word, word == "cat" ? 0 : 10);
        sentences.push_back(sentence.Around(begin, begin + word.size()));
    }
    // The second sentence holds another "cat", which stays without brackets because only the range
    // asked for is marked.
    EXPECT_EQ(sentences, (std::vector<std::string>{"A [[cat]].", "A [[dog]] and a cat.", "A [[bird]]."}));
}

} // namespace
