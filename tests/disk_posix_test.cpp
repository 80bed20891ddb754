// Files on disk as only POSIX systems have them: links, sockets and devices, names limited in bytes, processes
// killed by a signal, the umask.

#include "platform/real_file_system.h"
#include "tests/disk_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fsys = std::filesystem;

namespace {

TEST_F(DiskFailuresTest, LinkPlantedAtAPageIsReplacedNotFollowed)
{
    Write(dir / "g.txt", ".G\nbody\n");
    Write(dir / "victim", "keep me");
    // At split level 0 the one content page of the title G is Gcontent.html, so the link stands
    // exactly where the export writes. Following it would overwrite victim.
    fsys::create_symlink(dir / "victim", dir / "Gcontent.html");
    const ExportResult result = Export(dir / "g.txt");
    EXPECT_TRUE(result.failures.empty());
    EXPECT_EQ(Read(dir / "victim"), "keep me");
    EXPECT_FALSE(fsys::is_symlink(dir / "Gcontent.html"));
    EXPECT_NE(Read(dir / "Gcontent.html").find("<h1>G</h1>\r\n"), std::string::npos);
}

// A page that had no file of its name when it was started takes the name directly; a file or a link that appears
// there while the page is written is replaced when the page is finished, and a link is not followed.
TEST_F(DiskFailuresTest, NameTakenWhileThePageIsWrittenIsReplaced)
{
    Write(dir / "victim", "keep me");
    for (const bool link : {false, true}) {
        SCOPED_TRACE(link ? "link" : "file");
        const fsys::path page = dir / "page.html";
        // The second round would otherwise find the page of the first, and Create has to start
        // with the name free.
        fsys::remove(page);
        RealFileSystem fs;
        std::string reason;
        const auto output = fs.Create(page.string(), reason);
        ASSERT_TRUE(output) << reason;
        ASSERT_TRUE(output->Write("new page", reason)) << reason;
        // The name is taken only now, between Create and Commit, so a check made in Create alone
        // cannot notice it.
        if (link)
            fsys::create_symlink(dir / "victim", page);
        else
            Write(page, "written meanwhile");
        ASSERT_TRUE(output->Commit(reason)) << reason;
        EXPECT_FALSE(fsys::is_symlink(page));
        EXPECT_EQ(Read(page), "new page");
        EXPECT_EQ(Read(dir / "victim"), "keep me");
        // Besides the content, this shows that the replacement leaves no temporary file behind.
        EXPECT_EQ(Listing(), (std::vector<std::string>{"page.html", "victim"}));
    }
}

TEST_F(DiskFailuresTest, OnlyRegularFilesAreRead)
{
    fsys::create_directory(dir / "folder.txt");
    const fsys::path socketPath = dir / "socket.txt";
    const int sock = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The address is zeroed and one byte is held back, so the path stays terminated. A path that
    // does not fit would be cut, and the socket would then get another name than socketPath.
    std::strncpy(address.sun_path, socketPath.c_str(), sizeof address.sun_path - 1);
    // Binding is what makes the socket file appear on disk.
    ASSERT_EQ(bind(sock, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0) << std::strerror(errno);
    // A directory, a socket and a device. /dev/null matters because it opens and reads like an
    // empty file, yet the load has to end in ReadError with the path as it was given.
    for (const fsys::path& path : {dir / "folder.txt", socketPath, fsys::path("/dev/null")}) {
        const LoadResult loaded = converter.Load(path.string());
        EXPECT_FALSE(converter.Summary().loaded) << path;
        EXPECT_EQ(converter.Summary().headings, 0U) << path;
        EXPECT_EQ(loaded.status, LoadResult::Status::ReadError) << path;
        ASSERT_TRUE(loaded.failure.has_value()) << path;
        EXPECT_EQ(*loaded.failure, (CFileFailure{path.string(), "not a regular file"}));
    }
    close(sock);
}

TEST_F(DiskFailuresTest, NameTooLongIsAPageThatCannotBeOpened)
{
    // "content1.html" makes the name 257 bytes; the frameset and tree page names still fit.
    const std::string title(244, 'T');
    // The title's 244 bytes and the 13 of "content1.html" make 257, above the usual limit of 255,
    // while "index.html" gives 254 and "tree.html" 253. At split level 1 the heading A would start
    // a second content page.
    Write(dir / "g.txt", "." + title + "\nbody\n..A\n");
    const ExportResult result = Export(dir / "g.txt", 1);
    // Only the first content page is listed; the second, which is not written either, adds no
    // failure of its own.
    ASSERT_EQ(result.failures.size(), 1U);
    EXPECT_EQ(result.failures[0], (CFileFailure{(dir / (title + "content1.html")).string(), std::strerror(ENAMETOOLONG)}));
    EXPECT_TRUE(result.completed);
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
        // SIGKILL cannot be caught, so no destructor of page or fs runs in the child. Whatever
        // disappears has to do so without the program's help.
        raise(SIGKILL);
        // Reached only if the signal could not be raised; the parent then sees a normal exit and
        // WIFSIGNALED fails. _exit also keeps the child from running on into the rest of the test
        // program.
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
    // Until it is waited for, an ended child still holds its process id. After this call the id
    // belongs to no process, unless the system has already given it out again.
    ASSERT_EQ(waitpid(child, nullptr, 0), child);
    const std::string dead = ".qm-" + std::to_string(child);
    // pid 1 always runs; the other names are not of the temporaries' form.
    for (const std::string& name : {dead + "-0", dead + "-17", std::string(".qm-1-0"), dead + "-x", std::string(".qm--0")})
        Write(dir / name, "left by a killed export");
    Write(dir / "g.txt", ".G\nbody\n");
    const ExportResult result = Export(dir / "g.txt");
    EXPECT_TRUE(result.failures.empty());
    // Of the five names planted, just the "-0" and "-17" of the ended child are missing here.
    std::vector<std::string> kept{".qm--0", ".qm-1-0", dead + "-x", "Gcontent.html", "Gindex.html", "Gtree.html",
                                  "g.txt"};
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(Listing(), kept);
}

TEST_F(DiskFailuresTest, PagesGetTheUsualPermissions)
{
    Write(dir / "g.txt", ".G\nbody\n");
    const ExportResult result = Export(dir / "g.txt");
    // The mask can be read only by setting another, so it is set to 0 and put back at once.
    const mode_t mask = umask(0);
    umask(mask);
    const auto perms = fsys::status(dir / "Gindex.html").permissions();
    // With a mask of 022 this expects 0644. A page left with the tighter 0600 often given to
    // temporary files would fail.
    EXPECT_EQ(static_cast<unsigned>(perms), 0666U & ~static_cast<unsigned>(mask));
}

} // namespace
