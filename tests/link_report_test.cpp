#include "convert/link_report.h"
#include "tests/test_support.h"

#include <gtest/gtest.h>

namespace {

class LinkReportTest : public ::testing::Test, public OutlineFixture {
protected:
    std::string Report(LinkRule rule)
    {
        LoadLines({".Doc", "See Tom & Jerry, charm.", "..Tom & Jerry", "Tom & Jerry\tmeet char.", "..char",
                   "...式", "Tom & Jerry, and Tom & Jerry."});
        SetOptions(1, true, false, true);
        options.links = rule;
        options.keepDroppedMentions = true;
        const ExportResult result = Export();
        return LinkReport(outline, result.droppedMentions);
    }
};

TEST_F(LinkReportTest, EveryLinkAndEveryDroppedMentionWithItsRule)
{
    const std::string header = "source\tsource page\ttarget\ttarget page\ttext\tdropped by\n";
    EXPECT_EQ(Report(LinkRule::All),
              header + "Doc\tDoccontent1.html#000000\tTom & Jerry\tDoccontent2.html#000002\tTom & Jerry\t\n"
                       "Doc\tDoccontent1.html#000000\tchar\tDoccontent3.html#000004\tchar\t\n"
                       "Tom & Jerry\tDoccontent2.html#000002\tchar\tDoccontent3.html#000004\tchar\t\n"
                       "式\tDoccontent3.html#000005\tTom & Jerry\tDoccontent2.html#000002\tTom & Jerry\t\n"
                       "式\tDoccontent3.html#000005\tTom & Jerry\tDoccontent2.html#000002\tTom & Jerry\t\n");
    EXPECT_EQ(Report(LinkRule::Smart),
              header + "Doc\tDoccontent1.html#000000\tTom & Jerry\tDoccontent2.html#000002\tTom & Jerry\t\n"
                       "Doc\tDoccontent1.html#000000\tchar\tDoccontent3.html#000004\tchar\tcut word\n"
                       "Tom & Jerry\tDoccontent2.html#000002\tchar\tDoccontent3.html#000004\tchar\t\n"
                       "Tom & Jerry\tDoccontent2.html#000002\tTom & Jerry\tDoccontent2.html#000002\tTom & Jerry\t"
                       "own heading\n"
                       "式\tDoccontent3.html#000005\tTom & Jerry\tDoccontent2.html#000002\tTom & Jerry\t\n"
                       "式\tDoccontent3.html#000005\tTom & Jerry\tDoccontent2.html#000002\tTom & Jerry\trepeated\n");
    EXPECT_EQ(Report(LinkRule::None), header);
}

// A tab in the title goes into the page names too; a lone CR stays in a heading of a file with LF line ends.
TEST_F(LinkReportTest, TabsLineEndsAndBackslashesAreEscapedInEveryColumn)
{
    LoadLines({".Tab\there\\", "See Cat\rDog\tand Cat\rDog.", "..Cat\rDog"});
    SetOptions(0, true, false, true);
    const ExportResult result = Export();
    const std::string report = LinkReport(outline, result.droppedMentions);
    EXPECT_EQ(report, "source\tsource page\ttarget\ttarget page\ttext\tdropped by\n"
                      "Tab\\there\\\\\tTab\\there\\\\content.html#000000\tCat\\rDog\t"
                      "Tab\\there\\\\content.html#000002\tCat\\rDog\t\n"
                      "Tab\\there\\\\\tTab\\there\\\\content.html#000000\tCat\\rDog\t"
                      "Tab\\there\\\\content.html#000002\tCat\\rDog\t\n");
}

TEST_F(LinkReportTest, HeadingsOfSeveralRootsWhoseIdsRepeat)
{
    // Ids: A 0, Opt 1, x 2, then B 0, Note 1, its text 2, Opt 3. The pages are named after the first root.
    LoadLines({".A", "..Opt", "x", ".B", "..Note", "See Opt and Opt.", "..Opt"});
    SetOptions(0, true, false, true);
    options.links = LinkRule::Smart;
    options.keepDroppedMentions = true;
    const ExportResult result = Export();
    EXPECT_EQ(LinkReport(outline, result.droppedMentions),
              "source\tsource page\ttarget\ttarget page\ttext\tdropped by\n"
              "Note\tAcontent.html#000001\tOpt\tAcontent.html#000003\tOpt\t\n"
              "Note\tAcontent.html#000001\tOpt\tAcontent.html#000003\tOpt\trepeated\n");
}

} // namespace
