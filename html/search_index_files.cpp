#include "html/search_index_files.h"

#include "html/search_docs.h"
#include "html/search_index.h"

#include <algorithm>
#include <exception>
#include <new>
#include <utility>

namespace quillmere {

namespace {

// Files of texts made or queued ahead of those taken, at most: about one for each thread that the sink writes pages
// on, so that the texts held stay few (about 32 KB a file) and the tasks keep to the threads that ran last.
constexpr std::size_t kMostAhead = 4;

} // namespace

CSearchIndexFiles::CSearchIndexFiles(const CModernSite& site, const COutline& outline, CWorkPool& pool)
    : m_site(site), m_outline(outline), m_pool(pool), m_headingAt(HeadingPositions(outline)),
      m_firsts(SearchTextFiles(outline, SearchFileCounts(outline))),
      m_texts(m_firsts.size() - 1), m_states(m_texts.size(), TextState::Waiting), m_ahead(pool)
{
}

CSearchIndexFiles::~CSearchIndexFiles()
{
    const std::lock_guard lock(m_mutex);
    m_stopping = true;
}

CSearchFiles& CSearchIndexFiles::Terms()
{
    if (!m_terms) {
        m_terms = MakeSearchFiles(m_site, m_outline, m_pool);
        std::unique_lock lock(m_mutex);
        QueueAhead(lock);
    }
    return *m_terms;
}

std::string CSearchIndexFiles::MakeText(std::size_t f)
{
    // A coder's tables are large and cleared as they are used, so the coders are kept for the next files.
    std::unique_ptr<CTextCoder> coder = m_coders.Take();
    std::string text = SearchTextsFileText(f, SearchTexts(m_outline, m_headingAt, m_firsts[f], m_firsts[f + 1], *coder));
    m_coders.Give(std::move(coder));
    return text;
}

void CSearchIndexFiles::MakeAhead(std::size_t f)
{
    {
        const std::lock_guard lock(m_mutex);
        if (m_stopping || m_states[f] != TextState::Queued) return;
        m_states[f] = TextState::Making;
    }
    std::string text;
    try {
        text = MakeText(f);
    } catch (...) {
        // Made again by the thread that takes it, which then meets the failure itself.
        const std::lock_guard lock(m_mutex);
        m_states[f] = TextState::Waiting;
        return;
    }
    const std::lock_guard lock(m_mutex);
    m_texts[f] = std::move(text);
    m_states[f] = TextState::Made;
}

std::string CSearchIndexFiles::TakeText(std::size_t f)
{
    std::unique_lock lock(m_mutex);
    if (m_states[f] == TextState::Making) {
        // A task of the pool is making it, and ends without waiting for anything; the end of a task wakes the wait.
        lock.unlock();
        m_ahead.HelpUntil([&] {
            const std::lock_guard held(m_mutex);
            return m_states[f] != TextState::Making;
        });
        lock.lock();
    }
    std::string text;
    if (m_states[f] == TextState::Made) {
        text = std::exchange(m_texts[f], {});
    } else {
        m_states[f] = TextState::Making;
        lock.unlock();
        try {
            text = MakeText(f);
        } catch (...) {
            lock.lock();
            m_states[f] = TextState::Waiting;
            throw;
        }
        lock.lock();
    }
    m_states[f] = TextState::Taken;
    ++m_taken;
    QueueAhead(lock);
    return text;
}

void CSearchIndexFiles::QueueAhead(std::unique_lock<std::mutex>& lock)
{
    // Files are taken about in order, so the files ahead are the next ones not queued yet.
    std::vector<std::size_t> queued;
    for (; m_queued < m_texts.size() && m_queued < m_taken + kMostAhead; ++m_queued) {
        if (m_states[m_queued] != TextState::Waiting) continue;
        m_states[m_queued] = TextState::Queued;
        queued.push_back(m_queued);
    }
    lock.unlock();
    try {
        for (const std::size_t f : queued) m_ahead.Submit([this, f] { MakeAhead(f); });
    } catch (const std::bad_alloc&) {
        // The files not handed over stay queued: the threads that take them make them.
    }
    lock.lock();
}

} // namespace quillmere
