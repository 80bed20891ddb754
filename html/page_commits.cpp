#include "html/page_commits.h"

#include "outline/file_error.h"
#include "outline/file_failure.h"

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

CPageCommits::CPageCommits(std::size_t threads) : m_maxWaiting(4 * threads)
{
    for (std::size_t t = 0; t < threads; ++t) m_workers.emplace_back([this] { Work(); });
}

CPageCommits::~CPageCommits()
{
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_changed.notify_all();
    m_workers.clear();
}

void CPageCommits::Add(CTextFileWriter page)
{
    std::string path = page.Path();
    Push({std::move(page), std::move(path), {}});
}

void CPageCommits::AddRefused(std::string path, std::string reason)
{
    Push({std::nullopt, std::move(path), std::move(reason)});
}

void CPageCommits::Push(Job job)
{
    {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [&] { return m_jobs.size() < m_maxWaiting; });
        m_jobs.push_back(std::move(job));
    }
    m_changed.notify_all();
}

std::vector<CPageCommits::Settled> CPageCommits::TakeSettled(bool wait)
{
    std::unique_lock lock(m_mutex);
    if (wait) m_changed.wait(lock, [&] { return m_jobs.empty(); });
    return std::exchange(m_settled, {});
}

void CPageCommits::Work()
{
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_changed.wait(lock, [&] { return m_stopping || m_nextToWrite < m_firstJob + m_jobs.size(); });
        if (m_stopping) return;
        const std::size_t number = m_nextToWrite++;
        // A reference into the deque stays valid while other pages are added and earlier ones removed.
        Job& job = m_jobs[number - m_firstJob];
        lock.unlock();
        std::optional<std::string> failure = job.page ? Finish(*job.page, false) : std::nullopt;
        lock.lock();
        m_changed.wait(lock, [&] { return m_stopping || m_nextToCommit == number; });
        if (m_stopping) return;
        if (!m_failed) {
            if (job.page && !failure) {
                lock.unlock();
                failure = Finish(*job.page, true);
                lock.lock();
            }
            if (!job.page) {
                m_settled.push_back({std::move(job.path), std::move(job.refusal), false});
            } else {
                m_failed = failure.has_value();
                m_settled.push_back({std::move(job.path), std::move(failure), m_failed});
            }
        }
        // Removing the page drops its unnamed file when it was not committed.
        m_jobs.pop_front();
        ++m_firstJob;
        ++m_nextToCommit;
        m_changed.notify_all();
    }
}
