// quillmere-convert --watch as an author uses it: the outline is saved in place and by rename while it runs.

#include "tests/test_support.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <poll.h>
#include <regex>
#include <sys/wait.h>
#include <unistd.h>

namespace fsys = std::filesystem;

namespace {

constexpr int kWaitMs = 10000; // the longest a test waits for one line; a line normally comes at once

// The converter running in watch mode on one outline in dir, its standard output read line by line.
class CWatchProcess {
public:
    CWatchProcess(const fsys::path& dir, const std::string& file)
    {
        int fds[2];
        if (pipe(fds) != 0) return;
        m_pid = fork();
        if (m_pid == 0) {
            dup2(fds[1], STDOUT_FILENO);
            const int err = open((dir / ".err").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            dup2(err, STDERR_FILENO);
            setenv("LC_ALL", "ja_JP.UTF-8", 1); // the messages in Japanese, as the tests compare them
            if (chdir(dir.c_str()) == 0)
                execl(QUILLMERE_CONVERT, QUILLMERE_CONVERT, "--watch", "--split-level", "0", file.c_str(), nullptr);
            _exit(127);
        }
        close(fds[1]);
        m_out = fds[0];
    }
    ~CWatchProcess()
    {
        if (m_pid > 0 && !m_reaped) {
            kill(m_pid, SIGKILL);
            waitpid(m_pid, nullptr, 0);
        }
        if (m_out >= 0) close(m_out);
    }
    CWatchProcess(const CWatchProcess&) = delete;
    CWatchProcess& operator=(const CWatchProcess&) = delete;

    // The next line without its "\n"; empty when none comes in time or the output ends.
    std::string ReadLine()
    {
        for (;;) {
            const std::size_t end = m_buffer.find('\n');
            if (end != std::string::npos) {
                std::string line = m_buffer.substr(0, end);
                m_buffer.erase(0, end + 1);
                return line;
            }
            pollfd fd{m_out, POLLIN, 0};
            if (poll(&fd, 1, kWaitMs) <= 0) return {};
            char chunk[4096];
            const ssize_t n = read(m_out, chunk, sizeof chunk);
            if (n <= 0) return {};
            m_buffer.append(chunk, static_cast<std::size_t>(n));
        }
    }

    // Sends Ctrl+C's signal and returns the exit status, or -1 when the process does not end in time.
    int Interrupt()
    {
        kill(m_pid, SIGINT);
        if (!ReadLine().empty()) return -1; // the output ends when the process does
        int status = 0;
        if (waitpid(m_pid, &status, 0) != m_pid) return -1;
        m_reaped = true;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    pid_t m_pid = -1;
    int m_out = -1;
    bool m_reaped = false;
    std::string m_buffer;
};

TEST(CliWatch, ExportsAgainEachTimeTheOutlineIsSaved)
{
    TempDir temp;
    const fsys::path& dir = temp.path;
    WriteFile(dir / "w.txt", ".W\nfirst\n");
    CWatchProcess watch(dir, "w.txt");
    const std::string index = (dir / "Windex.html").string();
    const std::regex exported("\\d\\d:\\d\\d:\\d\\d " + index);
    const auto content = [&] { return ReadFile(dir / "Wcontent.html"); };

    std::string line = watch.ReadLine();
    EXPECT_TRUE(std::regex_match(line, exported)) << line;
    EXPECT_NE(content().find("first"), std::string::npos);

    WriteFile(dir / "w.txt", ".W\nsecond\n"); // in place
    line = watch.ReadLine();
    EXPECT_TRUE(std::regex_match(line, exported)) << line;
    EXPECT_NE(content().find("second"), std::string::npos);

    WriteFile(dir / ".w.txt.swp", ".W\nthird\n"); // as editors that save by rename do
    fsys::rename(dir / ".w.txt.swp", dir / "w.txt");
    line = watch.ReadLine();
    EXPECT_TRUE(std::regex_match(line, exported)) << line;
    EXPECT_NE(content().find("third"), std::string::npos);

    WriteFile(dir / "w.txt", "no heading\n");
    line = watch.ReadLine();
    EXPECT_TRUE(std::regex_match(
        line, std::regex("\\d\\d:\\d\\d:\\d\\d - failed: w.txt: "
                         "階層付ファイルとして認識出来ませんでした。\\(ドットで始まる行がありません\\)")))
        << line;

    EXPECT_EQ(watch.Interrupt(), 0);
    EXPECT_EQ(ReadFile(dir / ".err"), "");
}

// The outline is a link into another directory: saves through the link land there, and the link itself may be
// replaced by one to another file.
TEST(CliWatch, FollowsASymbolicLinkToItsFileAndToANewTarget)
{
    TempDir temp;
    const fsys::path& dir = temp.path;
    fsys::create_directories(dir / "notes");
    fsys::create_directories(dir / "drafts");
    WriteFile(dir / "notes" / "w.txt", ".W\nfirst\n");
    WriteFile(dir / "drafts" / "v.txt", ".W\nfrom the draft\n");
    fsys::create_symlink("notes/w.txt", dir / "w.txt");
    CWatchProcess watch(dir, "w.txt");
    const std::regex exported("\\d\\d:\\d\\d:\\d\\d " + (dir / "Windex.html").string());
    const auto content = [&] { return ReadFile(dir / "Wcontent.html"); };
    std::string line = watch.ReadLine();
    EXPECT_TRUE(std::regex_match(line, exported)) << line;

    WriteFile(dir / "w.txt", ".W\nsecond\n"); // through the link, in place
    line = watch.ReadLine();
    EXPECT_TRUE(std::regex_match(line, exported)) << line;
    EXPECT_NE(content().find("second"), std::string::npos);

    WriteFile(dir / "notes" / ".w.txt.swp", ".W\nthird\n"); // by rename beside the link's target
    fsys::rename(dir / "notes" / ".w.txt.swp", dir / "notes" / "w.txt");
    line = watch.ReadLine();
    EXPECT_TRUE(std::regex_match(line, exported)) << line;
    EXPECT_NE(content().find("third"), std::string::npos);

    fsys::create_symlink("drafts/v.txt", dir / ".w.txt.new"); // the link replaced, as ln -sf does
    fsys::rename(dir / ".w.txt.new", dir / "w.txt");
    line = watch.ReadLine();
    EXPECT_TRUE(std::regex_match(line, exported)) << line;
    EXPECT_NE(content().find("from the draft"), std::string::npos);

    WriteFile(dir / "drafts" / "v.txt", ".W\nthe new target saved\n");
    line = watch.ReadLine();
    EXPECT_TRUE(std::regex_match(line, exported)) << line;
    EXPECT_NE(content().find("the new target saved"), std::string::npos);

    fsys::remove(dir / "w.txt"); // removed and made anew
    fsys::create_symlink("notes/w.txt", dir / "w.txt");
    line = watch.ReadLine();
    EXPECT_TRUE(std::regex_match(line, exported)) << line;
    EXPECT_NE(content().find("third"), std::string::npos);

    EXPECT_EQ(watch.Interrupt(), 0);
    EXPECT_EQ(ReadFile(dir / ".err"), "");
}

TEST(CliWatch, ADirectoryThatCannotBeWatched)
{
    TempDir temp;
    CWatchProcess watch(temp.path, "no/such/w.txt");
    EXPECT_EQ(watch.ReadLine(), "");
    EXPECT_EQ(watch.Interrupt(), 3);
    EXPECT_EQ(ReadFile(temp.path / ".err"), "no/such/w.txt: No such file or directory\n");
}

} // namespace
