/*
 * A background thread makes the files batch by batch, and Take hands them out by number. The two
 * share the made flags, the count taken and the error under one mutex, and one condition variable
 * wakes whichever side waits. An exception in the making ends the thread and is rethrown to
 * callers whose file was not made.
 */
#include "html/search_text_files.h"

#include "convert/work_pool.h"
#include "html/search_docs.h"
#include "html/search_index.h"

#include <algorithm>

CSearchTextFiles::CSearchTextFiles(const CModernSite& site, const COutline& outline)
    : m_site(site), m_outline(outline), m_headingAt(HeadingPositions(outline)),
      m_firsts(SearchTextFiles(outline, SearchFileCounts(outline))), m_files(m_firsts.size() - 1),
      m_made(m_files.size(), false), m_threads(PoolThreads()), m_batch(4 * m_threads)
{
    // Started in the body, once the members that Make reads are set.
    m_maker = std::async(std::launch::async, [this] { Make(); });
}

CSearchTextFiles::~CSearchTextFiles()
{
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_changed.notify_all();
    if (m_maker.valid()) m_maker.wait();
}

std::string CSearchTextFiles::Take(std::size_t f)
{
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [&] { return m_made[f] || m_error; });
    // Files made before the error can still be taken.
    if (!m_made[f]) std::rethrow_exception(m_error);
    ++m_taken;
    m_changed.notify_all();
    return std::move(m_files[f]);
}

void CSearchTextFiles::Make()
{
    try {
        for (std::size_t first = 0; first < m_files.size(); first += m_batch) {
            {
                std::unique_lock lock(m_mutex);
                // With 4 threads a batch is 16, so the batch from file 32 waits until one file is
                // taken.
                m_changed.wait(lock, [&] { return m_stopping || first < m_taken + 2 * m_batch; });
                if (m_stopping) return;
            }
            // Made outside the lock, so that finished files can be taken meanwhile.
            std::vector<std::string> made(std::min(m_batch, m_files.size() - first));
            RunTasks(made.size(), m_threads, [&](std::size_t k) {
                CTextCoder coder;
                const std::size_t f = first + k;
                made[k] = SearchTextsFileText(m_site.codePage, f,
                                              SearchTexts(m_outline, m_headingAt, m_firsts[f], m_firsts[f + 1], coder));
            });
            std::lock_guard lock(m_mutex);
            for (std::size_t k = 0; k < made.size(); ++k) {
                m_files[first + k] = std::move(made[k]);
                m_made[first + k] = true;
            }
            m_changed.notify_all();
        }
    } catch (...) {
        std::lock_guard lock(m_mutex);
        m_error = std::current_exception();
        m_changed.notify_all();
    }
}
