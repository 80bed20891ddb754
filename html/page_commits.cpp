#include "html/page_commits.h"

#include "outline/file_error.h"
#include "quillmere/results.h"

#include <algorithm>
#include <new>
#include <utility>

namespace quillmere {

namespace {

// What a page's last write and commit failed with, or nothing when the page is in place.
std::optional<std::string> Finish(CTextFileWriter& page, bool commit)
{
    try {
        if (commit)
            page.Close();
        else
            page.Release(); // it waits for its turn holding its file only
    } catch (const CFileException& e) {
        return e.Reason();
    } catch (const std::bad_alloc&) {
        return std::string(kOutOfMemory);
    }
    return std::nullopt;
}

} // namespace

CPageCommits::CPageCommits(CWorkPool& pool, std::size_t mostAtOnce)
    : m_mostAtOnce(std::max<std::size_t>(mostAtOnce, 1)), m_mostAhead(4 * m_mostAtOnce),
      m_mostPagesAhead(16 * m_mostAtOnce), m_tasks(pool)
{
}

CPageCommits::~CPageCommits()
{
    // The tasks stop at the job in hand; m_tasks, which goes first, waits for them.
    const std::lock_guard lock(m_mutex);
    m_stopping = true;
}

void CPageCommits::Add(CTextFileWriter page)
{
    std::string path = page.Path();
    Job job;
    job.pages.push_back({std::move(page), std::move(path), {}, std::nullopt});
    Push(std::move(job), m_mostAhead);
}

void CPageCommits::AddRefused(std::string path, std::string reason)
{
    Job job;
    job.pages.push_back({std::nullopt, std::move(path), std::move(reason), std::nullopt});
    Push(std::move(job), m_mostAhead);
}

std::size_t CPageCommits::StartRun(IPageRun& pages)
{
    const std::lock_guard lock(m_mutex);
    m_runs.push_back({pages});
    return m_runs.size() - 1;
}

std::optional<std::size_t> CPageCommits::EndOfRun(std::size_t run)
{
    const std::lock_guard lock(m_mutex);
    const Run& ended = m_runs[run];
    return ended.ended ? std::optional<std::size_t>(ended.endedAt) : std::nullopt;
}

bool CPageCommits::AddFromRun(std::size_t run, std::size_t first, std::size_t count)
{
    Job job;
    {
        const std::lock_guard lock(m_mutex);
        job.run = &m_runs[run];
    }
    job.first = first;
    job.count = count;
    job.pages.reserve(count);
    return Push(std::move(job), kMostQueuedFromRun);
}

bool CPageCommits::Push(Job job, std::size_t mostQueued)
{
    std::unique_lock lock(m_mutex);
    if (m_jobs.size() >= mostQueued) WaitUntilQueued(lock, mostQueued / 2);
    if (job.run != nullptr && job.run->ended) return false;
    m_jobs.push_back(std::move(job));
    StartTasks();
    return true;
}

void CPageCommits::Wait()
{
    std::unique_lock lock(m_mutex);
    WaitUntilQueued(lock, 0);
}

void CPageCommits::WaitUntilQueued(std::unique_lock<std::mutex>& lock, std::size_t queued)
{
    m_wakeWritersAt = queued;
    lock.unlock();
    m_tasks.HelpUntil([&] {
        const std::lock_guard held(m_mutex);
        return m_jobs.size() <= queued;
    });
    lock.lock();
    m_wakeWritersAt.reset();
}

std::vector<CPageCommits::SettledPage> CPageCommits::TakeSettled(bool wait)
{
    if (wait) Wait();
    const std::lock_guard lock(m_mutex);
    return std::exchange(m_settled, {});
}

bool CPageCommits::IsDropped(const Job& job) const
{
    return m_failed || (job.run != nullptr && job.run->ended);
}

bool CPageCommits::IsStartable(std::size_t taken, std::size_t pagesTaken) const
{
    const std::size_t ahead = taken - m_firstJob;
    if (ahead >= m_jobs.size()) return false;
    return ahead == 0 || (ahead < m_mostAhead && pagesTaken + m_jobs[ahead].count <= m_mostPagesAhead);
}

void CPageCommits::StartTasks()
{
    // As many tasks as there are jobs to start, each of which a task takes in turn.
    std::size_t startable = 0;
    for (std::size_t job = m_nextToPrepare, pages = m_pagesTaken;
         startable < m_mostAtOnce && IsStartable(job, pages); pages += m_jobs[job++ - m_firstJob].count)
        ++startable;
    while (!m_stopping && m_working < startable) {
        ++m_working;
        try {
            m_tasks.Submit([this] { Work(); });
        } catch (...) {
            // Memory ran out: the tasks that run go on with the pages; without any, nothing would make them.
            --m_working;
            if (m_working == 0) throw;
            return;
        }
    }
}

void CPageCommits::Prepare(Job& job)
{
    const auto make = [](Page& page, auto steps) {
        try {
            steps();
        } catch (const CFileException& e) {
            page.failure = e.Reason();
        } catch (const std::bad_alloc&) {
            page.failure = std::string(kOutOfMemory);
        }
        return !page.failure;
    };
    if (job.run == nullptr) {
        Page& page = job.pages.front();
        if (page.file) page.failure = Finish(*page.file, false);
        return;
    }
    for (std::size_t index = job.first; index < job.first + job.count; ++index) {
        Page& page = job.pages.emplace_back();
        const bool made = make(page, [&] {
            page.file = job.run->pages.Open(index, page.path, page.refusal);
            if (page.file) job.run->pages.Write(index, *page.file);
        });
        // The run ends at a page that cannot be opened, the export at one that cannot be written.
        if (!made || !page.file) return;
        page.failure = Finish(*page.file, false);
        if (page.failure) return;
    }
}

void CPageCommits::Work() noexcept
{
    std::unique_lock lock(m_mutex);
    // A task keeps to the first jobs not settled, so that the files and bytes held stay few.
    while (!m_stopping && IsStartable(m_nextToPrepare, m_pagesTaken)) {
        // A reference into the deque stays valid while other jobs are added and earlier ones removed.
        Job& job = m_jobs[m_nextToPrepare++ - m_firstJob];
        m_pagesTaken += job.count;
        // A job that can no longer be committed is not made.
        if (!IsDropped(job)) {
            lock.unlock();
            Prepare(job);
            lock.lock();
        }
        job.prepared = true;
        // One task at a time commits, each prepared job in turn from the first, and goes on with the jobs the others
        // prepared meanwhile; no task ever waits for its job's turn.
        if (!m_committing) {
            m_committing = true;
            CommitPrepared(lock);
            m_committing = false;
        }
    }
    --m_working;
}

void CPageCommits::CommitPages(Job& job, std::unique_lock<std::mutex>& lock)
{
    // The job is the committing task's alone: its pages are committed without the lock, which the others need to
    // take and make the next jobs meanwhile, up to the first page that ends the job.
    lock.unlock();
    std::size_t settling = 0;
    for (Page& page : job.pages) {
        ++settling;
        if (page.file && !page.failure) page.failure = Finish(*page.file, true);
        if (page.failure || !page.file) break;
    }
    lock.lock();
    for (std::size_t i = 0; i < settling; ++i) {
        Page& page = job.pages[i];
        if (!page.file && !page.failure) {
            m_settled.push_back({std::move(page.path), std::move(page.refusal), false});
            if (job.run != nullptr) {
                job.run->ended = true;
                job.run->endedAt = job.first + i;
            }
            continue;
        }
        m_failed = page.failure.has_value();
        m_settled.push_back({std::move(page.path), std::move(page.failure), m_failed});
    }
}

void CPageCommits::CommitPrepared(std::unique_lock<std::mutex>& lock)
{
    std::vector<Job> settled;
    for (;;) {
        while (!m_stopping && !m_jobs.empty() && m_jobs.front().prepared) {
            Job& job = m_jobs.front();
            if (!IsDropped(job)) CommitPages(job, lock);
            m_pagesTaken -= job.count;
            settled.push_back(std::move(job));
            m_jobs.pop_front();
            ++m_firstJob;
            if (m_wakeWritersAt && m_jobs.size() <= *m_wakeWritersAt) m_tasks.Wake();
        }
        // The jobs held back behind the first ones not settled may be started.
        StartTasks();
        if (settled.empty()) return;
        // The settled jobs go without the lock, which the others need meanwhile: their pages' memory is given back,
        // and the unnamed files of the pages not committed are dropped. Jobs prepared meanwhile are committed next.
        lock.unlock();
        settled.clear();
        lock.lock();
    }
}

} // namespace quillmere
