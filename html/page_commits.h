#pragma once

#include "outline/text_file_writer.h"
#include "platform/work_pool.h"

#include <cstddef>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

// A run of pages that the pool makes itself, each page on one thread, several pages at once: content pages, which
// only read the converted outline. The run ends at its first page that cannot be opened.
class IPageRun {
public:
    virtual ~IPageRun() = default;
    // Both are called on the pool's threads, for different pages at the same time. Open sets path first, then
    // returns the page's file, or nothing with refusal set when it cannot be created.
    virtual std::optional<CTextFileWriter> Open(std::size_t index, std::string& path, std::string& refusal) = 0;
    // Writes every byte of the page; throws CFileException when a write fails.
    virtual void Write(std::size_t index, CTextFileWriter& page) = 0;
};

// Finishes the pages of one export on the pool while the writers go on with the next ones: a page handed over
// whole has its last bytes written there, a page of a run is opened and written there; and the pages are
// committed strictly in the order they were handed over, so a page is never given its name before every earlier one
// is committed or has failed. After a page fails to be written, no later page is committed: their unnamed files are
// dropped. After a page of a run cannot be opened, the later pages of that run are dropped without a word. A writer
// that waits here makes and commits pages itself meanwhile, so the pages are finished whatever the pool's size.
class CPageCommits {
public:
    // A page handed over, once it is committed (failure empty), refused, or has failed to be written.
    struct Settled {
        std::string path;
        std::optional<std::string> failure;
        bool endsExport = false; // a write error, after which no later page settles
    };

    // Works on at most mostAtOnce threads of pool at a time (at least one).
    CPageCommits(CWorkPool& pool, std::size_t mostAtOnce);
    // Drops the pages not committed yet, once the pool is done with those it works on.
    ~CPageCommits();
    CPageCommits(const CPageCommits&) = delete;
    CPageCommits& operator=(const CPageCommits&) = delete;

    // Each of the three waits while many pages are waiting already, so that the bytes and files held stay few.
    // Hands over a page whose bytes are all given.
    void Add(CTextFileWriter page);
    // Lists, in its place among the pages, a page that could not be created.
    void AddRefused(std::string path, std::string reason);
    // Hands over page index of the run that StartRun numbered; false once a page of the run before it could not be
    // opened, and then nothing is handed over.
    bool AddFromRun(std::size_t run, std::size_t index);
    // Numbers a run of pages, which must outlive every page of it handed over.
    std::size_t StartRun(IPageRun& pages);
    // The pages settled since the last call, in page order; with wait, returns only once every page handed over has
    // settled.
    std::vector<Settled> TakeSettled(bool wait);
    // Returns once every page handed over has settled.
    void Wait();

private:
    struct Run {
        IPageRun& pages;
        bool ended = false; // a page of the run could not be opened
    };
    struct Job {
        std::optional<CTextFileWriter> page; // empty for a refused page, and for a page of a run until it is opened
        std::string path;
        std::string refusal;
        Run* run = nullptr;      // the run that makes the page, or null
        std::size_t index = 0;   // the page's place in its run
        bool prepared = false;   // made and finished, ready to be committed in its turn
        std::optional<std::string> failure; // why it could not be made or written
    };
    // Adds job, unless a page of its run could not be opened already. When mostQueued pages are not settled, first
    // waits until half as many are, so that the writers wait once per many pages.
    bool Push(Job job, std::size_t mostQueued);
    void WaitUntilQueued(std::unique_lock<std::mutex>& lock, std::size_t queued);
    // The pages that a task could start on now: those not taken yet among the first pages not settled.
    std::size_t Preparable() const;
    // Hands the pool a task for each page that could be started, up to the most at once.
    void StartTasks();
    // A task: makes and finishes pages while there are any to start, and commits those whose turn it is.
    void Work() noexcept;
    // Whether the page can no longer be committed: an earlier page failed, or one of its run could not be opened.
    bool Dropped(const Job& job) const;
    // Makes and finishes a page; returns what that failed with, or nothing.
    static std::optional<std::string> Prepare(Job& job);
    // Commits, or settles, the prepared pages from the first on, stopping at one not prepared yet.
    void CommitPrepared(std::unique_lock<std::mutex>& lock);

    // Pages of a run queued at most: they hold nothing until a task makes them.
    static constexpr std::size_t kMostQueuedFromRun = 256;
    const std::size_t m_mostAtOnce;
    // Pages not settled that are made or finished at most; also the most pages with their bytes queued.
    const std::size_t m_mostAhead;
    std::mutex m_mutex;
    std::deque<Job> m_jobs;          // the pages not settled yet, from number m_firstJob on, in page order
    std::size_t m_firstJob = 0;      // the number of the first page in m_jobs, whose turn it is to settle
    std::size_t m_nextToPrepare = 0; // the number of the next page a task takes
    std::vector<Settled> m_settled;  // settled pages not taken yet
    std::deque<Run> m_runs;          // by number; a deque, so that the jobs' pointers stay valid
    std::optional<std::size_t> m_wakeWritersAt; // a writer waits until at most this many pages are not settled
    std::size_t m_working = 0;       // tasks handed to the pool and not ended
    bool m_committing = false;       // a task is committing pages
    bool m_failed = false;           // a page failed to be written: no later one is committed
    bool m_stopping = false;
    CTaskGroup m_tasks; // last, so that it waits for the tasks before anything they use goes
};
