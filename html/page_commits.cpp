#include "html/page_commits.h"

#include "outline/file_error.h"
#include "outline/file_failure.h"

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

CPageCommits::CPageCommits(std::size_t threads) : m_mostAhead(4 * threads)
{
    for (std::size_t t = 0; t < threads; ++t) m_workers.emplace_back([this] { Work(); });
}

CPageCommits::~CPageCommits()
{
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_jobAdded.notify_all();
    m_workers.clear();
}

void CPageCommits::Add(CTextFileWriter page)
{
    std::string path = page.Path();
    Job job;
    job.page = std::move(page);
    job.path = std::move(path);
    Push(std::move(job), nullptr, m_mostAhead);
}

void CPageCommits::AddRefused(std::string path, std::string reason)
{
    Job job;
    job.path = std::move(path);
    job.refusal = std::move(reason);
    Push(std::move(job), nullptr, m_mostAhead);
}

bool CPageCommits::AddFromRun(IPageRun& run, std::size_t index)
{
    Job job;
    job.run = &run;
    job.index = index;
    return Push(std::move(job), &run, kMostQueuedFromRun);
}

bool CPageCommits::Push(Job job, const IPageRun* run, std::size_t mostQueued)
{
    {
        std::unique_lock lock(m_mutex);
        if (m_jobs.size() >= mostQueued) WaitUntilQueued(lock, mostQueued / 2);
        if (run != nullptr && run->m_ended) return false;
        m_jobs.push_back(std::move(job));
    }
    m_jobAdded.notify_one();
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
    m_jobSettled.wait(lock, [&] { return m_jobs.size() <= queued; });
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
    return m_failed || (job.run != nullptr && job.run->m_ended);
}

std::optional<std::string> CPageCommits::Prepare(Job& job)
{
    if (job.run != nullptr) {
        try {
            job.page = job.run->Open(job.index, job.path, job.refusal);
            if (job.page) job.run->Write(job.index, *job.page);
        } catch (const CFileException& e) {
            return e.Reason();
        } catch (const std::bad_alloc&) {
            return std::string(kOutOfMemory);
        }
    }
    return job.page ? Finish(*job.page, false) : std::nullopt;
}

void CPageCommits::Work()
{
    std::unique_lock lock(m_mutex);
    for (;;) {
        // A worker keeps to the first pages not settled, so that the files and bytes held stay few.
        m_jobAdded.wait(lock, [&] {
            return m_stopping || m_nextToPrepare < m_firstJob + std::min(m_jobs.size(), m_mostAhead);
        });
        if (m_stopping) return;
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
        // One worker at a time commits, each prepared page in turn from the first, and goes on with the pages the
        // others prepared meanwhile; no worker ever sleeps waiting for its page's turn.
        if (!m_committing) {
            m_committing = true;
            CommitPrepared(lock);
            m_committing = false;
        }
    }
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
                if (job.run != nullptr) job.run->m_ended = true;
            } else {
                m_failed = job.failure.has_value();
                m_settled.push_back({std::move(job.path), std::move(job.failure), m_failed});
            }
        }
        // Removing the page drops its unnamed file when it was not committed.
        m_jobs.pop_front();
        ++m_firstJob;
        if (m_wakeWritersAt && m_jobs.size() <= *m_wakeWritersAt) m_jobSettled.notify_all();
    }
    // The workers held back by the first pages not settled may go on.
    m_jobAdded.notify_all();
}
