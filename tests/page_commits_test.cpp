// The page commits on their own: pages are committed strictly in the order they were handed over, whichever is
// finished first, and a failure settles exactly the pages before it, on a pool of one thread and of several, with
// the pages of a run handed over one by one or several together.

#include "html/page_commits.h"
#include "tests/test_support.h"

#include <gtest/gtest.h>

#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace quillmere {

namespace {

// The names of the pages committed, in the order they were.
class CCommitLog {
public:
    void Committed(const std::string& name)
    {
        const std::lock_guard lock(m_mutex);
        m_names.push_back(name);
    }
    std::vector<std::string> Names()
    {
        const std::lock_guard lock(m_mutex);
        return m_names;
    }

private:
    std::mutex m_mutex;
    std::vector<std::string> m_names;
};

class CLoggedFile : public IOutputFile {
public:
    CLoggedFile(CCommitLog& log, std::string name, bool writeFails, bool commitFails)
        : m_log(log), m_name(std::move(name)), m_writeFails(writeFails), m_commitFails(commitFails)
    {
    }
    bool Write(std::string_view, std::string& reason) override
    {
        if (m_writeFails) reason = "No space left on device";
        return !m_writeFails;
    }
    bool Commit(std::string& reason) override
    {
        if (m_commitFails) {
            reason = "Input/output error";
            return false;
        }
        m_log.Committed(m_name);
        return true;
    }

private:
    CCommitLog& m_log;
    std::string m_name;
    bool m_writeFails;
    bool m_commitFails;
};

struct CommitCase {
    const char* what;
    int writeFails = -1;  // the page of the run whose bytes cannot be written
    int refused = -1;     // the page of the run that cannot be opened
    int commitFails = -1; // the whole page handed over after the run that cannot be committed
    std::vector<std::string> committed;
    std::vector<std::string> settled; // each "name" or "name: reason", "!" after a failure that ends the export
};

constexpr int kRunPages = 10;

// Ten pages of a run, the later ones made faster than the earlier ones, so that they are finished first.
class CSlowFirstRun : public IPageRun {
public:
    CSlowFirstRun(CCommitLog& log, const CommitCase& c) : m_log(log), m_case(c) {}
    std::optional<CTextFileWriter> Open(std::size_t index, std::string& path, std::string& refusal) override
    {
        path = "p" + std::to_string(index);
        if (static_cast<int>(index) == m_case.refused) {
            refusal = "Permission denied";
            return std::nullopt;
        }
        const bool fails = static_cast<int>(index) == m_case.writeFails;
        return CTextFileWriter(path, std::make_unique<CLoggedFile>(m_log, path, fails, false));
    }
    void Write(std::size_t index, CTextFileWriter& page) override
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(kRunPages - static_cast<int>(index)));
        page.WriteString("page " + std::to_string(index) + "\n");
    }

private:
    CCommitLog& m_log;
    const CommitCase& m_case;
};

std::vector<std::string> Names(std::initializer_list<int> pages)
{
    std::vector<std::string> names;
    for (const int page : pages) names.push_back("p" + std::to_string(page));
    return names;
}

TEST(PageCommitsTest, PagesAreCommittedInTheirOrderAndNothingAfterAFailure)
{
    std::vector<std::string> all = Names({0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
    const std::vector<std::string> before4 = Names({0, 1, 2, 3});
    const auto with = [](std::vector<std::string> names, std::initializer_list<std::string> more) {
        names.insert(names.end(), more);
        return names;
    };
    const CommitCase cases[] = {
        {"every page", -1, -1, -1, with(all, {"w0", "w1", "w2"}), with(all, {"w0", "w1", "w2"})},
        {"page 4 cannot be written: nothing after it is committed", 4, -1, -1, before4,
         with(before4, {"p4: No space left on device!"})},
        {"page 4 cannot be opened: the run ends, the pages after the run go on", -1, 4, -1,
         with(before4, {"w0", "w1", "w2"}), with(before4, {"p4: Permission denied", "w0", "w1", "w2"})},
        {"a whole page cannot be committed: the later ones are dropped", -1, -1, 1, with(all, {"w0"}),
         with(all, {"w0", "w1: Input/output error!"})},
    };
    // The run's pages handed over one by one, or in jobs of 1, 2, 3 and 4 pages: page 4 in the middle of a job.
    const std::vector<std::size_t> splits[] = {std::vector<std::size_t>(kRunPages, 1), {1, 2, 3, 4}};
    for (const std::size_t threads : {std::size_t{1}, kTestThreads}) {
        for (const std::vector<std::size_t>& split : splits) {
            for (const CommitCase& c : cases) {
                SCOPED_TRACE(std::string(c.what) + ", threads " + std::to_string(threads) + ", jobs " +
                             std::to_string(split.size()));
                CWorkPool pool(threads);
                CCommitLog log;
                std::vector<CPageCommits::SettledPage> settled;
                {
                    CPageCommits commits(pool, 4);
                    CSlowFirstRun pages(log, c);
                    const std::size_t run = commits.StartRun(pages);
                    for (std::size_t job = 0, first = 0; job < split.size(); first += split[job++])
                        if (!commits.AddFromRun(run, first, split[job])) break;
                    // The run is done before the pages after it are handed over, as the sink does.
                    commits.Wait();
                    for (int w = 0; w < 3; ++w) {
                        const std::string name = "w" + std::to_string(w);
                        const bool fails = w == c.commitFails;
                        CTextFileWriter page(name, std::make_unique<CLoggedFile>(log, name, false, fails));
                        page.WriteString("whole page\n");
                        commits.Add(std::move(page));
                    }
                    settled = commits.TakeSettled(true);
                }
                EXPECT_EQ(log.Names(), c.committed);
                std::vector<std::string> shown;
                for (const CPageCommits::SettledPage& page : settled) {
                    shown.push_back(page.path + (page.failure ? ": " + *page.failure : "") +
                                    (page.endsExport ? "!" : ""));
                }
                EXPECT_EQ(shown, c.settled);
            }
        }
    }
}

// Many small pages in jobs of 1 to 16, made as fast as they are handed over, a few times over: every one is committed,
// in order, and the commits never stall, however the jobs end up spread over the threads.
TEST(PageCommitsTest, ManySmallPagesInJobsOfAnySize)
{
    class CQuickRun : public IPageRun {
    public:
        explicit CQuickRun(CCommitLog& log) : m_log(log) {}
        std::optional<CTextFileWriter> Open(std::size_t index, std::string& path, std::string&) override
        {
            path = "p" + std::to_string(index);
            return CTextFileWriter(path, std::make_unique<CLoggedFile>(m_log, path, false, false));
        }
        void Write(std::size_t index, CTextFileWriter& page) override { page.WriteString(std::to_string(index)); }

    private:
        CCommitLog& m_log;
    };
    constexpr std::size_t kPages = 3000;
    std::vector<std::string> all;
    for (std::size_t i = 0; i < kPages; ++i) all.push_back("p" + std::to_string(i));
    for (const std::size_t threads : {std::size_t{2}, kTestThreads}) {
        for (unsigned round = 0; round < 5; ++round) {
            SCOPED_TRACE("threads " + std::to_string(threads) + ", round " + std::to_string(round));
            CWorkPool pool(threads);
            CCommitLog log;
            CPageCommits commits(pool, threads);
            CQuickRun pages(log);
            const std::size_t run = commits.StartRun(pages);
            for (std::size_t first = 0, size = 1 + round; first < kPages; first += size, size = size % 16 + 1)
                ASSERT_TRUE(commits.AddFromRun(run, first, std::min(size, kPages - first)));
            EXPECT_EQ(commits.TakeSettled(true).size(), kPages);
            EXPECT_EQ(log.Names(), all);
        }
    }
}

} // namespace

} // namespace quillmere
