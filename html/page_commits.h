#pragma once

#include "outline/text_file_writer.h"
#include "platform/work_pool.h"

#include <cstddef>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace quillmere {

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
// dropped. After a page of a run cannot be opened, the later pages of that run are dropped, and EndOfRun tells which
// page that was. A writer that waits here makes and commits pages itself meanwhile, so the pages are finished
// whatever the pool's size.
class CPageCommits {
public:
    // A page handed over, once it is committed (failure empty), refused, or has failed to be written.
    struct SettledPage {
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
    // Hands over pages first to first + count - 1 of the run that StartRun numbered, which one thread makes one
    // after the other, so that small pages pay for the hand-over together; false once a page of the run before them
    // could not be opened, and then nothing is handed over.
    bool AddFromRun(std::size_t run, std::size_t first, std::size_t count);
    // Numbers a run of pages, which must outlive every page of it handed over.
    std::size_t StartRun(IPageRun& pages);
    // The place in the run of the page that could not be opened and so ended it, or nothing; final once every page
    // handed over has settled.
    std::optional<std::size_t> EndOfRun(std::size_t run);
    // The pages settled since the last call, in page order; with wait, returns only once every page handed over has
    // settled.
    std::vector<SettledPage> TakeSettled(bool wait);
    // Returns once every page handed over has settled.
    void Wait();

private:
    struct Run {
        IPageRun& pages;
        bool ended = false;     // a page of the run could not be opened
        std::size_t endedAt = 0; // the place of that page in the run
    };
    // One page of a job.
    struct Page {
        std::optional<CTextFileWriter> file; // empty for a page that could not be created
        std::string path;
        std::string refusal;                 // why it could not be created
        std::optional<std::string> failure;  // why it could not be written
    };
    // Pages handed over together, settled in their order: a page whose bytes are all given, a page that could not
    // be created, or consecutive pages of a run, made when a task takes the job.
    struct Job {
        std::vector<Page> pages; // of a run: those made, up to the first that failed
        Run* run = nullptr;      // the run that makes the pages, or null
        std::size_t first = 0;   // the place of the first page in its run
        std::size_t count = 1;   // the pages of the job
        bool prepared = false;   // made and finished, ready to be committed in its turn
    };
    // Adds job, unless a page of its run could not be opened already. When mostQueued jobs are not settled, first
    // waits until half as many are, so that the writers wait once per many pages.
    bool Push(Job job, std::size_t mostQueued);
    void WaitUntilQueued(std::unique_lock<std::mutex>& lock, std::size_t queued);
    // Whether a task may start on the job after number taken: it is queued, and it is the first job not settled or
    // fits among the first ones, so that the files held stay few.
    bool IsStartable(std::size_t taken, std::size_t pagesTaken) const;
    // Hands the pool a task for each job that could be started, up to the most at once.
    void StartTasks();
    // A task: makes and finishes jobs while there are any to start, and commits those whose turn it is.
    void Work() noexcept;
    // Whether the job can no longer be committed: an earlier page failed, or one of its run could not be opened.
    bool IsDropped(const Job& job) const;
    // Makes and finishes the pages of a job, up to the first that fails.
    static void Prepare(Job& job);
    // Commits, or settles, the prepared jobs from the first on, stopping at one not prepared yet.
    void CommitPrepared(std::unique_lock<std::mutex>& lock);
    // Commits or settles the pages of the job in hand, up to the first that ends it.
    void CommitPages(Job& job, std::unique_lock<std::mutex>& lock);

    // Jobs of a run queued at most: they hold nothing until a task makes them.
    static constexpr std::size_t kMostQueuedFromRun = 256;
    const std::size_t m_mostAtOnce;
    // Jobs not settled that are made or finished at most; also the most jobs with their bytes queued.
    const std::size_t m_mostAhead;
    // Pages of the jobs made or finished and not settled at most, past the first job: the files they hold open.
    const std::size_t m_mostPagesAhead;
    std::mutex m_mutex;
    std::deque<Job> m_jobs;          // the jobs not settled yet, from number m_firstJob on, in page order
    std::size_t m_firstJob = 0;      // the number of the first job in m_jobs, whose turn it is to settle
    std::size_t m_nextToPrepare = 0; // the number of the next job a task takes
    std::size_t m_pagesTaken = 0;    // pages of the jobs taken by tasks and not settled
    std::vector<SettledPage> m_settled;  // settled pages not taken yet
    std::deque<Run> m_runs;          // by number; a deque, so that the jobs' pointers stay valid
    std::optional<std::size_t> m_wakeWritersAt; // a writer waits until at most this many pages are not settled
    std::size_t m_working = 0;       // tasks handed to the pool and not ended
    bool m_committing = false;       // a task is committing pages
    bool m_failed = false;           // a page failed to be written: no later one is committed
    bool m_stopping = false;
    CTaskGroup m_tasks; // last, so that it waits for the tasks before anything they use goes
};

} // namespace quillmere
