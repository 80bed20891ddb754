// Files on disk as Windows has them: names that differ only in case, devices, names limited in UTF-16 units, paths
// longer than MAX_PATH, characters that names refuse, processes that are killed.

#include "platform/paths.h"
#include "platform/real_file_system.h"
#include "tests/helper_process.h"
#include "tests/disk_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace quillmere {

namespace fsys = std::filesystem;

namespace {

std::string PageWriter()
{
    return ProgramBesideThisOne("page_writer_child.exe");
}

class DiskWindowsTest : public DiskFailuresTest {
protected:
    std::vector<std::string> Utf8Listing()
    {
        std::vector<std::string> names;
        for (const auto& entry : fsys::directory_iterator(dir)) names.push_back(Utf8(entry.path().filename()));
        std::sort(names.begin(), names.end());
        return names;
    }
};

TEST(SafeFileNameTest, RefusedCharactersAndDeviceNames)
{
    struct Case {
        std::string name;
        CodePage cp;
        std::string safe;
    };
    const std::vector<Case> cases{
        {"a:b", CodePage::Utf8, "a_b"},
        {"\\/:*?\"<>|", CodePage::Utf8, "_________"},
        {"tab\there", CodePage::Utf8, "tab_here"},
        {"CON", CodePage::Utf8, "_CON"},
        {"con.notes", CodePage::Utf8, "_con.notes"},
        {"Lpt9  ", CodePage::Utf8, "_Lpt9  "},
        {"COM0", CodePage::Utf8, "COM0"},
        {"CONSOLE", CodePage::Utf8, "CONSOLE"},
        {"nul:", CodePage::Utf8, "nul_"}, // "nul_" is no device
        {"Guide. ", CodePage::Utf8, "Guide. "}, // a prefix never ends a name: "Guide. index.html"
        {"表ソ", CodePage::Utf8, "表ソ"},
        // 表 and ソ in CP932 end in 0x5C ("\"), and ポ in 0x7C ("|"): they are kept whole; a lone "\" is not.
        {"\x95\x5C\x83\x5C\x83\x7C\\", CodePage::Cp932, "\x95\x5C\x83\x5C\x83\x7C_"},
    };
    for (const Case& c : cases) EXPECT_EQ(SafeFileName(c.name, c.cp), c.safe) << c.name;
}

TEST(PathsTest, DirectoryOfSplitsOnBothSeparators)
{
    EXPECT_EQ(DirectoryOf("C:\\notes\\guide.txt"), "C:\\notes\\");
    EXPECT_EQ(DirectoryOf("C:/notes/guide.txt"), "C:/notes/");
    EXPECT_EQ(DirectoryOf("notes\\日本\\guide.txt"), "notes\\日本\\");
    EXPECT_EQ(DirectoryOf("C:guide.txt"), "C:");
    EXPECT_EQ(DirectoryOf("guide.txt"), "");
    EXPECT_EQ(AbsolutePath("C:\\a\\..\\b\\g.txt"), "C:\\b\\g.txt");
}

// A page that replaces another leaves no temporary file, even when the earlier page is open in another program.
TEST_F(DiskWindowsTest, ReexportReplacesThePages)
{
    Write(dir / "g.txt", ".G\nfirst\n");
    ASSERT_TRUE(Export(dir / "g.txt").failures.empty());
    Write(dir / "Gcontent.html", "hand edit");
    Write(dir / "g.txt", ".G\nsecond\n");
    const ExportResult result = Export(dir / "g.txt");
    EXPECT_TRUE(result.failures.empty());
    EXPECT_NE(Read(dir / "Gcontent.html").find("second"), std::string::npos);
    EXPECT_EQ(Read(dir / "Gcontent.html").find("\r\r"), std::string::npos) << "pages are written byte for byte";
    EXPECT_EQ(Listing(), (std::vector<std::string>{"Gcontent.html", "Gindex.html", "Gtree.html", "g.txt"}));
}

// Names that differ only in case name one file: the outline "gindex.html" is the frameset page of its title "G".
TEST_F(DiskWindowsTest, OutlineNamedLikeAPageInAnotherCaseIsNotOverwritten)
{
    Write(dir / "gindex.html", ".G\nbody\n");
    const ExportResult result = Export(dir / "gindex.html");
    EXPECT_EQ(Read(dir / "gindex.html"), ".G\nbody\n");
    ASSERT_EQ(result.failures.size(), 1U);
    EXPECT_FALSE(result.indexWritten);
    EXPECT_EQ(Listing(), (std::vector<std::string>{"Gcontent.html", "Gtree.html", "gindex.html"}));
}

TEST_F(DiskWindowsTest, OnlyFilesOnDiskAreRead)
{
    fsys::create_directory(dir / "folder.txt");
    for (const std::string& path : {(dir / "folder.txt").string(), std::string("NUL")}) {
        const LoadResult loaded = converter.Load(path);
        EXPECT_EQ(loaded.status, LoadResult::Status::ReadError) << path;
        ASSERT_TRUE(loaded.failure.has_value()) << path;
        EXPECT_EQ(*loaded.failure, (CFileFailure{path, "not a regular file"}));
    }
}

// The volume limits a name to 255 UTF-16 units, whatever its length in UTF-8.
TEST_F(DiskWindowsTest, NamesAreLimitedInUtf16Units)
{
    std::string kanji; // 240 characters, 720 bytes of UTF-8
    for (int i = 0; i < 240; ++i) kanji += "表";
    const std::string latin(243, 'T'); // "content1.html" makes the name 256 units
    Write(dir / "k.txt", "." + kanji + "\nbody\n..A\n");
    EXPECT_TRUE(Export(dir / "k.txt", 1).failures.empty());
    EXPECT_TRUE(fsys::exists(Utf8Path(Utf8(dir) + "\\" + kanji + "content2.html")));
    Write(dir / "t.txt", "." + latin + "\nbody\n..A\n");
    const ExportResult result = Export(dir / "t.txt", 1);
    ASSERT_EQ(result.failures.size(), 2U);
    EXPECT_EQ(result.failures[0].path, (dir / (latin + "content1.html")).string());
    EXPECT_FALSE(result.failures[0].reason.empty());
    EXPECT_EQ(result.failures[1], (CFileFailure{(dir / (latin + "content2.html")).string(),
                                                "not written, an earlier page could not be opened"}));
    EXPECT_TRUE(fsys::exists(dir / (latin + "index.html"))) << "253 units fit";
}

// The outline and its pages in a directory whose path is longer than MAX_PATH.
TEST_F(DiskWindowsTest, PathsLongerThanMaxPath)
{
    const std::string deep = "\\\\?\\" + Utf8(dir) + "\\" + std::string(100, 'a') + "\\" + std::string(100, 'b') +
                             "\\日本語のフォルダ";
    fsys::create_directories(Utf8Path(deep));
    const std::string outline = Utf8(dir) + "\\" + std::string(100, 'a') + "\\" + std::string(100, 'b') +
                                "\\日本語のフォルダ\\guide.txt";
    ASSERT_GT(outline.size(), 260U);
    Write(Utf8Path("\\\\?\\" + outline), ".Guide\nbody\n..Part\nPart.\n");
    const LoadResult loaded = converter.Load(outline);
    ASSERT_TRUE(loaded.IsLoaded());
    ExportOptions options;
    options.useStyleSheet = false;
    const ExportResult written = converter.Export(options);
    EXPECT_TRUE(written.failures.empty());
    EXPECT_EQ(written.indexPath, DirectoryOf(outline) + "Guideindex.html");
    EXPECT_NE(Read(Utf8Path("\\\\?\\" + DirectoryOf(outline) + "Guidecontent2.html")).find("Part."),
              std::string::npos);
}

// Titles that Windows cannot take as names give pages under names it can, and the links name those.
TEST_F(DiskWindowsTest, TitlesWindowsRefusesGivePagesItTakes)
{
    struct Case {
        std::string title;
        std::string prefix; // of the names on disk
        std::string url;    // of the links to them
        std::string css;    // the style sheet linked, the one proposed for the title
    };
    const std::vector<Case> cases{{"Q: and A", "Q_ and A", "Q_%20and%20A", "Q_ and A.css"},
                                  {"CON", "_CON", "_CON", "_CON.css"},
                                  {"C#\\<b>|?", "C#__b___", "C%23__b___", "C%23__b___.css"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        fsys::remove_all(dir);
        fsys::create_directory(dir);
        Write(dir / "t.txt", "." + c.title + "\nbody\n");
        ASSERT_TRUE(converter.Load((dir / "t.txt").string()).IsLoaded());
        const ExportResult result = converter.Export(ExportOptions{});
        EXPECT_TRUE(result.failures.empty());
        EXPECT_EQ(Listing(), (std::vector<std::string>{c.prefix + "content1.html", c.prefix + "index.html",
                                                       c.prefix + "tree.html", "t.txt"}));
        EXPECT_NE(Read(dir / (c.prefix + "index.html")).find("<frame src=\"" + c.url + "tree.html\""),
                  std::string::npos);
        EXPECT_NE(Read(dir / (c.prefix + "content1.html")).find("href=\"" + c.css + "\""), std::string::npos)
            << "the style sheet proposed is named as the pages are";
    }
}

// A CP932 title whose characters end in the byte of "\" gives its pages its own name.
TEST_F(DiskWindowsTest, Cp932TitleKeepsItsCharacters)
{
    Write(dir / "sjis.txt", ".\x95\x5C\x83\x5C\n\x96\x7B\x95\xB6\n"); // .表ソ, 本文
    ASSERT_TRUE(Export(dir / "sjis.txt").failures.empty());
    EXPECT_EQ(Utf8Listing(), (std::vector<std::string>{"sjis.txt", "表ソcontent.html", "表ソindex.html",
                                                       "表ソtree.html"}));
}

TEST_F(DiskWindowsTest, KilledWhileWritingLeavesNothing)
{
    CHelperProcess child(PageWriter(), {"write", (dir / "Gcontent.html").string()});
    ASSERT_TRUE(child.WaitUntilReady());
    ASSERT_EQ(Listing().size(), 1U) << "the page's temporary file while it is written";
    child.Kill();
    EXPECT_EQ(Listing(), std::vector<std::string>{});
}

TEST_F(DiskWindowsTest, TemporariesOfDeadProcessesAreRemoved)
{
    CHelperProcess ended(PageWriter(), {"exit"});
    ASSERT_EQ(ended.Wait(), 0);
    CHelperProcess running(PageWriter(), {"wait"});
    ASSERT_TRUE(running.WaitUntilReady());
    const std::string dead = ".qm-" + std::to_string(ended.Id());
    const std::string alive = ".qm-" + std::to_string(running.Id());
    for (const std::string& name : {dead + "-0", dead + "-17", alive + "-0", dead + "-x"})
        Write(dir / name, "left by a killed export");
    Write(dir / "g.txt", ".G\nbody\n");
    EXPECT_TRUE(Export(dir / "g.txt").failures.empty());
    std::vector<std::string> kept{alive + "-0", dead + "-x", "Gcontent.html", "Gindex.html", "Gtree.html", "g.txt"};
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(Listing(), kept);
}

} // namespace

} // namespace quillmere
