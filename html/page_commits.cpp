#include "html/page_commits.h"

#include "outline/file_error.h"
#include "quillmere/results.h"

#include <algorithm>
#include <new>
#include <utility>

namespace {

// What a page's last write and commit failed with, or nothing when the page is in place.
std::optional<std::string> Finish(CTextFileWriter& page, bool commit)
{
    try {
        if (commit)
            page.Close();
        else
            page.WriteRest();
    } catch (const CFileException& e) {
        return e.Reason();
    } catch (const std::bad_alloc&) {
        return std::string(kOutOfMemory);
    }
    return std::nullopt;
}

} // namespace

CPageCommits::CPageCommits(CWorkPool& pool, std::size_t mostAtOnce)
    : m_mostAtOnce(std::max<std::size_t>(mostAtOnce, 1)), m_mostAhead(4 * m_mostAtOnce), m_tasks(pool)
{
}

CPageCommits::~CPageCommits()
{
    // The tasks stop at the page in hand; m_tasks, which goes first, waits for them.
    const std::lock_guard lock(m_mutex);
    m_stopping = true;
}

void CPageCommits::Add(CTextFileWriter page)
{
    std::string path = page.Path();
    Job job;
    job.page = std::move(page);
    job.path = std::move(path);
    Push(std::move(job), m_mostAhead);
}

void CPageCommits::AddRefused(std::string path, std::string reason)
{
    Job job;
    job.path = std::move(path);
    job.refusal = std::move(reason);
    Push(std::move(job), m_mostAhead);
}

std::size_t CPageCommits::StartRun(IPageRun& pages)
{
    const std::lock_guard lock(m_mutex);
    m_runs.push_back({pages});
    return m_runs.size() - 1;
}

bool CPageCommits::AddFromRun(std::size_t run, std::size_t index)
{
    Job job;
    {
        const std::lock_guard lock(m_mutex);
        job.run = &m_runs[run];
    }
    job.index = index;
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

std::vector<CPageCommits::Settled> CPageCommits::TakeSettled(bool wait)
{
    if (wait) Wait();
    const std::lock_guard lock(m_mutex);
    return std::exchange(m_settled, {});
}

bool CPageCommits::Dropped(const Job& job) const
{
    return m_failed || (job.run != nullptr && job.run->ended);
}

std::size_t CPageCommits::Preparable() const
{
    const std::size_t end = m_firstJob + std::min(m_jobs.size(), m_mostAhead);
    return end > m_nextToPrepare ? end - m_nextToPrepare : 0;
}

void CPageCommits::StartTasks()
{
    while (!m_stopping && m_working < m_mostAtOnce && m_working < Preparable()) {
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

std::optional<std::string> CPageCommits::Prepare(Job& job)
{
    if (job.run != nullptr) {
        try {
            job.page = job.run->pages.Open(job.index, job.path, job.refusal);
            if (job.page) job.run->pages.Write(job.index, *job.page);
        } catch (const CFileException& e) {
            return e.Reason();
        } catch (const std::bad_alloc&) {
            return std::string(kOutOfMemory);
        }
    }
    return job.page ? Finish(*job.page, false) : std::nullopt;
}

void CPageCommits::Work() noexcept
{
    std::unique_lock lock(m_mutex);
    // A task keeps to the first pages not settled, so that the files and bytes held stay few.
    while (!m_stopping && Preparable() > 0) {
        // A reference into the deque stays valid while other pages are added and earlier ones removed.
        Job& job = m_jobs[m_nextToPrepare++ - m_firstJob];
        // A page that can no longer be committed is not made.
        if (!Dropped(job)) {
            lock.unlock();
            std::optional<std::string> failure = Prepare(job);
            lock.lock();
            job.failure = std::move(failure);
        }
        job.prepared = true;
        // One task at a time commits, each prepared page in turn from the first, and goes on with the pages the
        // others prepared meanwhile; no task ever waits for its page's turn.
        if (!m_committing) {
            m_committing = true;
            CommitPrepared(lock);
            m_committing = false;
        }
    }
    --m_working;
}

void CPageCommits::CommitPrepared(std::unique_lock<std::mutex>& lock)
{
    while (!m_stopping && !m_jobs.empty() && m_jobs.front().prepared) {
        Job& job = m_jobs.front();
        if (!Dropped(job)) {
            if (job.page && !job.failure) {
                lock.unlock();
                std::optional<std::string> failure = Finish(*job.page, true);
                lock.lock();
                job.failure = std::move(failure);
            }
            if (!job.page && !job.failure) {
                m_settled.push_back({std::move(job.path), std::move(job.refusal), false});
                if (job.run != nullptr) job.run->ended = true;
            } else {
                m_failed = job.failure.has_value();
                m_settled.push_back({std::move(job.path), std::move(job.failure), m_failed});
            }
        }
        // Removing the page drops its unnamed file when it was not committed.
        m_jobs.pop_front();
        ++m_firstJob;
        if (m_wakeWritersAt && m_jobs.size() <= *m_wakeWritersAt) m_tasks.Wake();
    }
    // The pages held back behind the first pages not settled may be started.
    StartTasks();
}
