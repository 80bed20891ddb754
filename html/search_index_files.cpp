#include "html/search_index_files.h"

#include "html/search_docs.h"
#include "html/search_index.h"

#include <algorithm>

CSearchIndexFiles::CSearchIndexFiles(const CModernSite& site, const COutline& outline, CWorkPool& pool)
    : m_site(site), m_outline(outline), m_pool(pool), m_headingAt(HeadingPositions(outline)),
      m_firsts(SearchTextFiles(outline, SearchFileCounts(outline))), m_texts(m_firsts.size() - 1),
      m_made(m_texts.size(), false), m_threads(pool.Threads()), m_batch(2 * m_threads)
{
    try {
        m_maker = std::jthread([this] { Make(true); });
    } catch (const std::system_error&) {
        // The system gives no thread: the files are made when they are asked for.
    }
}

CSearchIndexFiles::~CSearchIndexFiles()
{
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_changed.notify_all();
}

CSearchFiles& CSearchIndexFiles::Terms()
{
    if (!m_maker.joinable() && !m_terms && !m_error) Make(false);
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [&] { return m_terms || m_error; });
    if (!m_terms) std::rethrow_exception(m_error);
    return *m_terms;
}

std::string CSearchIndexFiles::TakeText(std::size_t f)
{
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [&] { return m_made[f] || m_error; });
    if (!m_made[f]) std::rethrow_exception(m_error);
    ++m_taken;
    m_changed.notify_all();
    return std::move(m_texts[f]);
}

void CSearchIndexFiles::Make(bool ahead)
{
    try {
        CSearchFiles terms = MakeSearchFiles(m_site, m_outline, m_pool);
        {
            std::lock_guard lock(m_mutex);
            m_terms = std::move(terms);
        }
        m_changed.notify_all();
        // Without a thread of its own, the texts are made all at once, when the terms are asked for.
        for (std::size_t first = 0; first < m_texts.size(); first += m_batch) {
            if (ahead) {
                std::unique_lock lock(m_mutex);
                m_changed.wait(lock, [&] { return m_stopping || first < m_taken + 2 * m_batch; });
                if (m_stopping) return;
            }
            std::vector<std::string> made(std::min(m_batch, m_texts.size() - first));
            m_pool.Run(made.size(), [&](std::size_t k) {
                CTextCoder coder;
                const std::size_t f = first + k;
                made[k] = SearchTextsFileText(m_site.codePage, f,
                                              SearchTexts(m_outline, m_headingAt, m_firsts[f], m_firsts[f + 1], coder));
            });
            std::lock_guard lock(m_mutex);
            for (std::size_t k = 0; k < made.size(); ++k) {
                m_texts[first + k] = std::move(made[k]);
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
