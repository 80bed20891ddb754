// Files that cannot be read or written: reported with the path and the reason, nothing half-written.

#include "tests/test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fsys = std::filesystem;

namespace {

class FailuresTest : public ::testing::Test, public OutlineFixture {
protected:
    void LoadGuide(int splitLevel)
    {
        LoadLines({".G", "..A", "x & y", "..B", "..C"});
        SetOptions(splitLevel, false, false, true);
    }
    std::vector<std::string> FailedPaths() const
    {
        std::vector<std::string> paths;
        for (const CFileFailure& f : converter.m_failures) paths.push_back(f.path);
        return paths;
    }
};

TEST_F(FailuresTest, PageThatCannotBeCreatedIsReportedAndTheOthersWritten)
{
    LoadGuide(1);
    fs.unwritable["/docs/Gindex.html"] = "Permission denied";
    converter.Export();
    ASSERT_EQ(converter.m_failures.size(), 1U);
    EXPECT_EQ(converter.m_failures[0].path, "/docs/Gindex.html");
    EXPECT_EQ(converter.m_failures[0].reason, "Permission denied");
    EXPECT_FALSE(converter.m_bIndexWritten);
    EXPECT_EQ(fs.files.count("/docs/Gtree.html"), 1U);
    EXPECT_EQ(fs.files.count("/docs/Gcontent4.html"), 1U);
}

TEST_F(FailuresTest, LaterContentPageEndsTheContentPages)
{
    LoadGuide(1);
    fs.unwritable["/docs/Gcontent3.html"] = "No space left on device";
    converter.Export();
    EXPECT_EQ(FailedPaths(), (std::vector<std::string>{"/docs/Gcontent3.html"}));
    EXPECT_TRUE(converter.m_bIndexWritten);
    EXPECT_EQ(Page("Gcontent2.html").substr(Page("Gcontent2.html").size() - 16), "</body>\n</html>\n");
    EXPECT_EQ(fs.files.count("/docs/Gcontent4.html"), 0U);
    EXPECT_EQ(fs.files.count("/docs/Gtree.html"), 1U) << "the tree page is still written";
}

TEST_F(FailuresTest, WriteErrorEndsTheExportAndLeavesNoHalfPage)
{
    LoadGuide(0);
    fs.files["/docs/Gcontent.html"] = "previous page";
    fs.bytesLeft = 200; // the frameset page fits, the content page does not
    converter.Export();
    ASSERT_EQ(converter.m_failures.size(), 1U);
    EXPECT_EQ(converter.m_failures[0].path, "/docs/Gcontent.html");
    EXPECT_EQ(converter.m_failures[0].reason, std::strerror(ENOSPC));
    EXPECT_TRUE(converter.m_bIndexWritten);
    EXPECT_EQ(fs.files["/docs/Gcontent.html"], "previous page");
    EXPECT_EQ(fs.files.count("/docs/Gtree.html"), 0U) << "the export ended at the write error";
    EXPECT_TRUE(converter.m_bConverted) << "a retry must not escape the texts again";
    fs.bytesLeft = -1;
    converter.Export();
    EXPECT_TRUE(converter.m_failures.empty());
    const std::string page = Page("Gcontent.html");
    EXPECT_NE(page.find("x &amp; y"), std::string::npos);
    EXPECT_EQ(page.find("&amp;amp;"), std::string::npos);
}

TEST_F(FailuresTest, TheLoadedOutlineIsNeverOverwritten)
{
    // A source whose name is that of a page, directly and through a link.
    for (const std::string source : {"/docs/Gcontent.html", "/docs/link.txt"}) {
        fs.files.clear();
        fs.aliases.clear();
        const std::string outline = Lines({".G", "body"});
        if (source == "/docs/link.txt") fs.aliases[source] = "/docs/Gcontent.html";
        fs.files["/docs/Gcontent.html"] = outline;
        converter.Load(CString(source));
        SetOptions(0, false, false, true);
        converter.Export();
        EXPECT_EQ(fs.files["/docs/Gcontent.html"], outline) << source;
        EXPECT_EQ(FailedPaths(), (std::vector<std::string>{"/docs/Gcontent.html"})) << source;
        EXPECT_TRUE(converter.m_bIndexWritten);
    }
}

TEST_F(FailuresTest, ReadErrorLeavesTheConverterEmpty)
{
    // At the first read, and after three whole lines.
    for (const std::size_t given : {std::size_t{0}, std::size_t{12}}) {
        LoadLines({".Old", "x"});
        fs.files["/docs/broken.txt"] = ".New\nbody\n..More\nlost\n";
        fs.unreadable["/docs/broken.txt"] = "Input/output error";
        fs.failAfter["/docs/broken.txt"] = given;
        converter.Load("/docs/broken.txt");
        EXPECT_TRUE(converter.m_items.empty()) << given;
        EXPECT_FALSE(converter.m_bLoaded);
        EXPECT_EQ(converter.m_nLastId, -1);
        EXPECT_EQ(converter.m_strSourcePath.str(), "/docs/broken.txt");
        ASSERT_EQ(converter.m_failures.size(), 1U);
        EXPECT_EQ(converter.m_failures[0].path, "/docs/broken.txt");
        EXPECT_EQ(converter.m_failures[0].reason, "Input/output error");
    }
}

// The same on disk, in a fresh directory.
class DiskFailuresTest : public ::testing::Test {
protected:
    void Write(const fsys::path& path, const std::string& bytes) { WriteFile(path, bytes); }
    std::string Read(const fsys::path& path) { return ReadFile(path); }
    void Export(COutlineConverter& converter, const fsys::path& source)
    {
        converter.Load(CString(source.string()));
        converter.m_nSplitLevel = 0;
        converter.m_bNoSelfLinks = true;
        converter.Export();
    }
    std::vector<std::string> Listing()
    {
        std::vector<std::string> names;
        for (const auto& entry : fsys::directory_iterator(dir)) names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    TempDir temp;
    const fsys::path& dir = temp.path;
};

TEST_F(DiskFailuresTest, LinkPlantedAtAPageIsReplacedNotFollowed)
{
    Write(dir / "g.txt", ".G\nbody\n");
    Write(dir / "victim", "keep me");
    fsys::create_symlink(dir / "victim", dir / "Gcontent.html");
    COutlineConverter converter;
    Export(converter, dir / "g.txt");
    EXPECT_TRUE(converter.m_failures.empty());
    EXPECT_EQ(Read(dir / "victim"), "keep me");
    EXPECT_FALSE(fsys::is_symlink(dir / "Gcontent.html"));
    EXPECT_NE(Read(dir / "Gcontent.html").find("<h1>G</h1>\r\n"), std::string::npos);
}

TEST_F(DiskFailuresTest, FailedPageLeavesNoTemporaryFile)
{
    Write(dir / "g.txt", ".G\nbody\n");
    fsys::create_directory(dir / "Gtree.html");
    COutlineConverter converter;
    Export(converter, dir / "g.txt");
    ASSERT_EQ(converter.m_failures.size(), 1U);
    EXPECT_EQ(converter.m_failures[0].path, (dir / "Gtree.html").string());
    EXPECT_EQ(converter.m_failures[0].reason, std::strerror(EISDIR));
    EXPECT_EQ(Listing(), (std::vector<std::string>{"Gcontent.html", "Gindex.html", "Gtree.html", "g.txt"}));
}

TEST_F(DiskFailuresTest, SourceLinkedToAPageIsNotOverwritten)
{
    Write(dir / "Gindex.html", ".G\nbody\n");
    fsys::create_symlink(dir / "Gindex.html", dir / "g.txt");
    COutlineConverter converter;
    Export(converter, dir / "g.txt");
    EXPECT_EQ(Read(dir / "Gindex.html"), ".G\nbody\n");
    ASSERT_EQ(converter.m_failures.size(), 1U);
    EXPECT_FALSE(converter.m_bIndexWritten);
}

TEST_F(DiskFailuresTest, OnlyRegularFilesAreRead)
{
    fsys::create_directory(dir / "folder.txt");
    const fsys::path socketPath = dir / "socket.txt";
    const int sock = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, socketPath.c_str(), sizeof address.sun_path - 1);
    ASSERT_EQ(bind(sock, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0) << std::strerror(errno);
    for (const fsys::path& path : {dir / "folder.txt", socketPath, fsys::path("/dev/null")}) {
        COutlineConverter converter;
        converter.Load(CString(path.string()));
        EXPECT_TRUE(converter.m_items.empty()) << path;
        ASSERT_EQ(converter.m_failures.size(), 1U) << path;
        EXPECT_EQ(converter.m_failures[0].path, path.string());
        EXPECT_EQ(converter.m_failures[0].reason, "not a regular file");
    }
    close(sock);
}

TEST_F(DiskFailuresTest, ProtectedPageIsKeptAndReported)
{
    Write(dir / "g.txt", ".G\nbody\n");
    Write(dir / "Gcontent.html", "hand edit");
    fsys::permissions(dir / "Gcontent.html", fsys::perms::owner_read | fsys::perms::group_read | fsys::perms::others_read);
    COutlineConverter converter;
    Export(converter, dir / "g.txt");
    EXPECT_EQ(Read(dir / "Gcontent.html"), "hand edit");
    ASSERT_EQ(converter.m_failures.size(), 1U);
    EXPECT_EQ(converter.m_failures[0].path, (dir / "Gcontent.html").string());
    EXPECT_FALSE(converter.m_failures[0].reason.empty());
    EXPECT_TRUE(converter.m_bIndexWritten);
    EXPECT_EQ(Listing(), (std::vector<std::string>{"Gcontent.html", "Gindex.html", "Gtree.html", "g.txt"}));
}

TEST_F(DiskFailuresTest, NameTooLongIsAPageThatCannotBeOpened)
{
    // "content1.html" makes the name 257 bytes; the frameset and tree page names still fit.
    const std::string title(244, 'T');
    Write(dir / "g.txt", "." + title + "\nbody\n..A\n");
    COutlineConverter converter;
    converter.Load(CString((dir / "g.txt").string()));
    converter.m_nSplitLevel = 1;
    converter.Export();
    ASSERT_EQ(converter.m_failures.size(), 1U);
    EXPECT_EQ(converter.m_failures[0].path, (dir / (title + "content1.html")).string());
    EXPECT_EQ(converter.m_failures[0].reason, std::strerror(ENAMETOOLONG));
    EXPECT_EQ(Listing(), (std::vector<std::string>{title + "index.html", title + "tree.html", "g.txt"}))
        << "the content pages end, the tree page is still written";
}

TEST_F(DiskFailuresTest, KilledWhileWritingLeavesNothing)
{
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        RealFileSystem fs;
        std::string reason;
        const auto page = fs.Create((dir / "Gcontent.html").string(), reason);
        if (page) page->Write("half a page", reason);
        raise(SIGKILL);
        _exit(1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(Listing(), std::vector<std::string>{});
}

TEST_F(DiskFailuresTest, TemporariesOfDeadProcessesAreRemoved)
{
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) _exit(0);
    ASSERT_EQ(waitpid(child, nullptr, 0), child);
    const std::string dead = ".qm-" + std::to_string(child);
    // pid 1 always runs; the other names are not of the temporaries' form.
    for (const std::string& name : {dead + "-0", dead + "-17", std::string(".qm-1-0"), dead + "-x", std::string(".qm--0")})
        Write(dir / name, "left by a killed export");
    Write(dir / "g.txt", ".G\nbody\n");
    COutlineConverter converter;
    Export(converter, dir / "g.txt");
    EXPECT_TRUE(converter.m_failures.empty());
    std::vector<std::string> kept{".qm--0", ".qm-1-0", dead + "-x", "Gcontent.html", "Gindex.html", "Gtree.html",
                                  "g.txt"};
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(Listing(), kept);
}

TEST_F(DiskFailuresTest, PagesGetTheUsualPermissions)
{
    Write(dir / "g.txt", ".G\nbody\n");
    COutlineConverter converter;
    Export(converter, dir / "g.txt");
    const mode_t mask = umask(0);
    umask(mask);
    const auto perms = fsys::status(dir / "Gindex.html").permissions();
    EXPECT_EQ(static_cast<unsigned>(perms), 0666U & ~static_cast<unsigned>(mask));
}

} // namespace
