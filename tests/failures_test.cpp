// Files that cannot be read or written: reported with the path and the reason, nothing half-written.

#include "export/link_step.h"
#include "platform/real_file_system.h"
#include "tests/disk_fixture.h"
#include "tests/test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <map>
#include <thread>
#include <new>

namespace fsys = std::filesystem;

namespace {

class FailuresTest : public ::testing::Test, public OutlineFixture {
protected:
    explicit FailuresTest(std::size_t threads = kTestThreads) : OutlineFixture(threads) {}
    void LoadGuide(int splitLevel)
    {
        LoadLines({".G", "..A", "x & y", "..B", "..C"});
        options.splitLevel = splitLevel;
        options.allowTags = false;
        options.useStyleSheet = false;
    }
    std::vector<std::string> FailedPaths() const
    {
        std::vector<std::string> paths;
        for (const CFileFailure& f : result.failures) paths.push_back(f.path);
        return paths;
    }
    ExportResult result;
};

// The pages made in turn on the calling thread of a pool of one, or on a pool of several threads, several at once:
// the failures are the same.
class WriteFailuresTest : public FailuresTest, public ::testing::WithParamInterface<std::size_t> {
protected:
    WriteFailuresTest() : FailuresTest(GetParam()) {}
};

INSTANTIATE_TEST_SUITE_P(Pages, WriteFailuresTest, ::testing::Values(std::size_t{1}, kTestThreads),
                         [](const ::testing::TestParamInfo<std::size_t>& info) {
                             return info.param > 1 ? "OnSeveralThreads" : "OnOneThread";
                         });

TEST_P(WriteFailuresTest, PageThatCannotBeCreatedIsReportedAndTheOthersWritten)
{
    LoadGuide(1);
    fs.unwritable["/docs/Gindex.html"] = "Permission denied";
    result = Export();
    ASSERT_EQ(result.failures.size(), 1U);
    EXPECT_EQ(result.failures[0].path, "/docs/Gindex.html");
    EXPECT_EQ(result.failures[0].reason, "Permission denied");
    EXPECT_FALSE(result.indexWritten);
    EXPECT_EQ(fs.files.count("/docs/Gtree.html"), 1U);
    EXPECT_EQ(fs.files.count("/docs/Gcontent4.html"), 1U);
}

TEST_P(WriteFailuresTest, LaterContentPageEndsTheContentPages)
{
    LoadGuide(1);
    fs.unwritable["/docs/Gcontent3.html"] = "No space left on device";
    result = Export();
    EXPECT_EQ(FailedPaths(), (std::vector<std::string>{"/docs/Gcontent3.html"}));
    EXPECT_TRUE(result.indexWritten);
    EXPECT_EQ(Page("Gcontent2.html").substr(Page("Gcontent2.html").size() - 16), "</body>\n</html>\n");
    EXPECT_EQ(fs.files.count("/docs/Gcontent4.html"), 0U);
    EXPECT_EQ(fs.files.count("/docs/Gtree.html"), 1U) << "the tree page is still written";
}

TEST_P(WriteFailuresTest, WriteErrorEndsTheExportAndLeavesNoHalfPage)
{
    LoadGuide(0);
    fs.files["/docs/Gcontent.html"] = "previous page";
    fs.failingWrites["/docs/Gcontent.html"] = std::strerror(ENOSPC); // the disk is full at the content page
    result = Export();
    ASSERT_EQ(result.failures.size(), 1U);
    EXPECT_EQ(result.failures[0].path, "/docs/Gcontent.html");
    EXPECT_EQ(result.failures[0].reason, std::strerror(ENOSPC));
    EXPECT_TRUE(result.indexWritten);
    EXPECT_EQ(fs.files["/docs/Gcontent.html"], "previous page");
    EXPECT_EQ(fs.files.count("/docs/Gtree.html"), 0U) << "the export ended at the write error";
    EXPECT_FALSE(result.completed);
    EXPECT_TRUE(outline.m_bEscaped) << "a retry must not escape the texts again";
    fs.failingWrites.clear();
    result = Export();
    EXPECT_TRUE(result.failures.empty());
    const std::string page = Page("Gcontent.html");
    EXPECT_NE(page.find("x &amp; y"), std::string::npos);
    EXPECT_EQ(page.find("&amp;amp;"), std::string::npos);
}

TEST_P(WriteFailuresTest, TheLoadedOutlineIsNeverOverwritten)
{
    // A source whose name is that of a page, directly and through a link.
    for (const std::string source : {"/docs/Gcontent.html", "/docs/link.txt"}) {
        fs.files.clear();
        fs.aliases.clear();
        const std::string text = Lines({".G", "body"});
        if (source == "/docs/link.txt") fs.aliases[source] = "/docs/Gcontent.html";
        fs.files["/docs/Gcontent.html"] = text;
        LoadOutline(fs, pool, CString(source), EncodingMode::Auto, outline);
        options.splitLevel = 0;
        options.allowTags = false;
        options.useStyleSheet = false;
        result = Export();
        EXPECT_EQ(fs.files["/docs/Gcontent.html"], text) << source;
        EXPECT_EQ(FailedPaths(), (std::vector<std::string>{"/docs/Gcontent.html"})) << source;
        EXPECT_TRUE(result.indexWritten);
    }
}

// Pages made on a pool of several threads, several at once, against the same export on a pool of one: the same
// files, the same pages written in the same order and the same failures, also when a page in the middle is refused
// or fails.
TEST(PagesOnSeveralThreadsTest, SameAsPagesMadeInTurn)
{
    std::vector<std::string> lines{".G", "intro mentions S7 and S55"};
    for (int i = 0; i < 60; ++i) {
        lines.push_back("..S" + std::to_string(i));
        lines.push_back("body of S" + std::to_string(i) + " <b>see</b> S" + std::to_string((i * 7) % 60));
        lines.push_back("...T" + std::to_string(i));
        lines.push_back("more");
    }
    struct Case {
        const char* name;
        Layout layout;
        std::string refused;       // a content page that cannot be created
        std::string outOfMemory;   // a content page whose writing runs out of memory
    };
    const Case cases[] = {
        {"frameset", Layout::Frameset, "", ""},
        {"modern", Layout::Modern, "", ""},
        {"frameset, page 30 refused", Layout::Frameset, "/docs/Gcontent30.html", ""},
        {"modern, page 30 refused", Layout::Modern, "/docs/Gcontent30.html", ""},
        {"frameset, page 30 out of memory", Layout::Frameset, "", "/docs/Gcontent30.html"},
        {"modern, page 30 out of memory", Layout::Modern, "", "/docs/Gcontent30.html"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::map<std::string, std::string> files[2];
        ExportResult results[2];
        for (const bool several : {false, true}) {
            OutlineFixture fixture(several ? kTestThreads : 1);
            fixture.LoadLines(lines);
            fixture.options.splitLevel = 2;
            fixture.options.numberItems = true;
            fixture.options.useStyleSheet = false;
            fixture.options.layout = c.layout;
            if (!c.refused.empty()) fixture.fs.unwritable[c.refused] = "Permission denied";
            if (!c.outOfMemory.empty()) fixture.fs.outOfMemory.insert(c.outOfMemory);
            results[several] = fixture.Export();
            files[several] = fixture.fs.files;
        }
        EXPECT_GE(results[0].pagesWritten.size(), 30U) << "the pages before page 30 are written";
        EXPECT_EQ(files[0], files[1]);
        EXPECT_EQ(results[0].pagesWritten, results[1].pagesWritten);
        EXPECT_EQ(results[0].failures, results[1].failures);
        EXPECT_EQ(results[0].completed, results[1].completed);
    }
}

TEST_F(FailuresTest, ReadErrorLeavesTheOutlineEmpty)
{
    // At the first read, and after three whole lines.
    for (const std::size_t given : {std::size_t{0}, std::size_t{12}}) {
        LoadLines({".Old", "x"});
        fs.files["/docs/broken.txt"] = ".New\nbody\n..More\nlost\n";
        fs.unreadable["/docs/broken.txt"] = "Input/output error";
        fs.failAfter["/docs/broken.txt"] = given;
        const LoadResult loaded = LoadOutline(fs, pool, "/docs/broken.txt", EncodingMode::Auto, outline);
        EXPECT_EQ(loaded.status, LoadResult::Status::ReadError) << given;
        EXPECT_TRUE(outline.m_items.empty()) << given;
        EXPECT_FALSE(outline.m_bLoaded);
        EXPECT_EQ(outline.m_nLastId, -1);
        EXPECT_EQ(outline.m_strSourcePath.str(), "/docs/broken.txt");
        ASSERT_TRUE(loaded.failure.has_value());
        EXPECT_EQ(*loaded.failure, (CFileFailure{"/docs/broken.txt", "Input/output error"}));
    }
}

TEST_F(FailuresTest, RunningOutOfMemoryWhileReadingIsAReadError)
{
    LoadLines({".Old", "x"});
    fs.files["/docs/big.txt"] = ".New\nbody\n..More\nlost\n";
    fs.outOfMemory.insert("/docs/big.txt");
    fs.failAfter["/docs/big.txt"] = 12;
    const LoadResult loaded = LoadOutline(fs, pool, "/docs/big.txt", EncodingMode::Auto, outline);
    EXPECT_EQ(loaded.status, LoadResult::Status::ReadError);
    EXPECT_EQ(loaded.failure, (CFileFailure{"/docs/big.txt", "out of memory"}));
    EXPECT_TRUE(outline.m_items.empty());
    EXPECT_FALSE(outline.m_bLoaded);
}

TEST_P(WriteFailuresTest, RunningOutOfMemoryWhileWritingEndsTheExport)
{
    LoadGuide(1);
    fs.files["/docs/Gcontent2.html"] = "previous page";
    fs.outOfMemory.insert("/docs/Gcontent2.html");
    result = Export();
    EXPECT_EQ(result.failures, (std::vector<CFileFailure>{{"/docs/Gcontent2.html", "out of memory"}}));
    EXPECT_FALSE(result.completed);
    EXPECT_EQ(result.pagesWritten, (std::vector<std::string>{"/docs/Gindex.html", "/docs/Gcontent1.html"}));
    EXPECT_EQ(fs.files["/docs/Gcontent2.html"], "previous page") << "nothing half-written";
    EXPECT_EQ(fs.files.count("/docs/Gcontent3.html"), 0U);
    EXPECT_EQ(fs.files.count("/docs/Gtree.html"), 0U);
}

TEST_F(FailuresTest, RunningOutOfMemoryInAPassDropsTheOutline)
{
    LoadGuide(1);
    const LinkStep outOfMemory = [](COutline&, const std::vector<const COutlineItem*>&, bool) {
        throw std::bad_alloc();
    };
    result = ExportLinkingWith(outOfMemory, outline, fs, pool, options).result;
    EXPECT_EQ(result.failures, (std::vector<CFileFailure>{{kSource, "out of memory"}}));
    EXPECT_FALSE(result.completed);
    EXPECT_EQ(fs.files.size(), 1U) << "no page written";
    EXPECT_TRUE(outline.m_items.empty()) << "the part-converted items are not kept for a later export";
    EXPECT_FALSE(outline.m_bLoaded);
    EXPECT_TRUE(Export().failures.empty());
    EXPECT_EQ(fs.files.size(), 1U);
}

// Pages finished on another thread are reported in page order, on the thread that exports, and all before the
// export returns; a content page refused in the middle is listed in its place, ends the content pages, and the tree
// page is still written.
TEST_F(DiskFailuresTest, ProgressAndFailuresFollowThePagesOnTheCallingThread)
{
    std::string text = ".G\n";
    for (int i = 0; i < 40; ++i) text += "..H" + std::to_string(i) + "\nbody " + std::to_string(i) + "\n";
    Write(dir / "g.txt", text);
    fsys::create_directory(dir / "Gcontent20.html");
    converter.Load((dir / "g.txt").string());
    ExportOptions options;
    options.splitLevel = 1;
    options.useStyleSheet = false;
    std::vector<std::size_t> reported;
    std::size_t total = 0;
    bool otherThread = false;
    const std::thread::id self = std::this_thread::get_id();
    options.progress = [&](std::size_t written, std::size_t all) {
        otherThread = otherThread || std::this_thread::get_id() != self;
        reported.push_back(written);
        total = all;
    };
    const ExportResult result = converter.Export(options);
    EXPECT_FALSE(otherThread);
    ASSERT_EQ(result.failures.size(), 1U);
    EXPECT_EQ(result.failures[0].path, (dir / "Gcontent20.html").string());
    std::vector<std::string> expected{(dir / "Gindex.html").string()};
    for (int page = 1; page < 20; ++page) expected.push_back((dir / ("Gcontent" + std::to_string(page) + ".html")).string());
    expected.push_back((dir / "Gtree.html").string());
    EXPECT_EQ(result.pagesWritten, expected);
    ASSERT_EQ(reported.size(), expected.size());
    for (std::size_t i = 0; i < reported.size(); ++i) EXPECT_EQ(reported[i], i + 1);
    EXPECT_EQ(total, 43U) << "41 content pages, the frameset and the tree";
    for (const std::string& page : expected) EXPECT_TRUE(fsys::exists(page)) << page;
}

TEST_F(DiskFailuresTest, FailedPageLeavesNoTemporaryFile)
{
    Write(dir / "g.txt", ".G\nbody\n");
    fsys::create_directory(dir / "Gtree.html");
    const ExportResult result = Export(dir / "g.txt");
    ASSERT_EQ(result.failures.size(), 1U);
    EXPECT_EQ(result.failures[0].path, (dir / "Gtree.html").string());
    EXPECT_EQ(result.failures[0].reason, std::strerror(EISDIR));
    EXPECT_EQ(Listing(), (std::vector<std::string>{"Gcontent.html", "Gindex.html", "Gtree.html", "g.txt"}));
}

TEST_F(DiskFailuresTest, DirectoryAtAContentPageSkipsOnlyTheContentPagesFromThere)
{
    // A directory at the name of the second of three content pages: the first is written, the content pages end
    // there, and the tree page after them is still written.
    Write(dir / "g.txt", ".G\nbody\n..A\n..B\n");
    fsys::create_directory(dir / "Gcontent2.html");
    const ExportResult result = Export(dir / "g.txt", 1);
    ASSERT_EQ(result.failures.size(), 1U);
    EXPECT_EQ(result.failures[0].path, (dir / "Gcontent2.html").string());
    EXPECT_TRUE(result.completed);
    EXPECT_EQ(Listing(), (std::vector<std::string>{"Gcontent1.html", "Gcontent2.html", "Gindex.html", "Gtree.html",
                                                   "g.txt"}));
    EXPECT_NE(Read(dir / "Gtree.html").find("Gcontent3.html#000003"), std::string::npos);
}

// A name looked up ahead serves one Create: the page written under it is seen by the next, which here must refuse
// it once it is protected.
TEST_F(DiskFailuresTest, NameLookedUpAheadServesOneCreate)
{
    const fsys::path page = dir / "page.html";
    RealFileSystem fs;
    fs.LookUpAhead({page.string()});
    std::string reason;
    auto output = fs.Create(page.string(), reason);
    ASSERT_TRUE(output) << reason;
    ASSERT_TRUE(output->Write("first", reason) && output->Commit(reason)) << reason;
    fsys::permissions(page, fsys::perms::owner_read);
    EXPECT_EQ(fs.Create(page.string(), reason), nullptr);
    EXPECT_EQ(reason, "read-only, kept as it is");
    EXPECT_EQ(Read(page), "first");
}

// Another name of the outline is the outline as much as its own: a hard link, on Windows too, where the file's
// identity is its volume and file index, and a symbolic link where the system lets this process make one.
TEST_F(DiskFailuresTest, SourceLinkedToAPageIsNotOverwritten)
{
    for (const bool symbolic : {false, true}) {
        SCOPED_TRACE(symbolic ? "symbolic link" : "hard link");
        fsys::remove(dir / "Gindex.html");
        fsys::remove(dir / "g.txt");
        Write(dir / "Gindex.html", ".G\nbody\n");
        std::error_code ec;
        if (symbolic)
            fsys::create_symlink(dir / "Gindex.html", dir / "g.txt", ec);
        else
            fsys::create_hard_link(dir / "Gindex.html", dir / "g.txt", ec);
        if (ec) {
            ASSERT_TRUE(symbolic) << ec.message();
            continue;
        }
        const ExportResult result = Export(dir / "g.txt");
        EXPECT_EQ(Read(dir / "Gindex.html"), ".G\nbody\n");
        ASSERT_EQ(result.failures.size(), 1U);
        EXPECT_EQ(result.failures[0].path, (dir / "Gindex.html").string());
        EXPECT_FALSE(result.indexWritten);
    }
}

TEST_F(DiskFailuresTest, ProtectedPageIsKeptAndReported)
{
    Write(dir / "g.txt", ".G\nbody\n");
    Write(dir / "Gcontent.html", "hand edit");
    fsys::permissions(dir / "Gcontent.html", fsys::perms::owner_read | fsys::perms::group_read | fsys::perms::others_read);
    const ExportResult result = Export(dir / "g.txt");
    EXPECT_EQ(Read(dir / "Gcontent.html"), "hand edit");
    ASSERT_EQ(result.failures.size(), 1U);
    EXPECT_EQ(result.failures[0].path, (dir / "Gcontent.html").string());
    EXPECT_FALSE(result.failures[0].reason.empty());
    EXPECT_TRUE(result.indexWritten);
    EXPECT_TRUE(result.completed);
    EXPECT_EQ(Listing(), (std::vector<std::string>{"Gcontent.html", "Gindex.html", "Gtree.html", "g.txt"}));
}

} // namespace
