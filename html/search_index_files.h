#pragma once

#include "html/modern_site.h"
#include "html/search_index.h"
#include "html/search_text_codec.h"
#include "html/spare_objects.h"
#include "outline/outline.h"
#include "platform/work_pool.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace quillmere {

// The text of file f of the search index's texts, from its coded texts.
std::string SearchTextsFileText(std::size_t f, const CCodedTexts& coded);

// The search index with the text of its table of files: the reader's code with the index's table
// (PREFIXsearch.js), loaded when the reader starts to search, and what the files of terms that a query loads are
// made of.
struct CSearchFiles {
    std::string table;
    CSearchIndex index;
};
// Makes the terms of the outline's index on the pool's threads, and the table.
CSearchFiles MakeSearchFiles(const CModernSite& site, const COutline& outline, CWorkPool& pool);
// The text of file f of terms.
std::string SearchTermsFileText(const CSearchIndex& index, std::size_t f);

// Makes the search index's files from the outline and the site, which it only reads, as they are written: the terms
// and the table when they are asked for, on the pool's threads; then the files of texts, each on a task of the pool
// a few files ahead of those taken, or, when no thread of the pool has begun it by then, by the thread that takes
// it. No task waits for another: a file that is being made when it is asked for is waited for while the group's
// other files are made meanwhile, so the files come out whatever the pool's size.
class CSearchIndexFiles {
public:
    CSearchIndexFiles(const CModernSite& site, const COutline& outline, CWorkPool& pool);
    // The files made ahead and not taken go; those not begun are not made.
    ~CSearchIndexFiles();
    CSearchIndexFiles(const CSearchIndexFiles&) = delete;
    CSearchIndexFiles& operator=(const CSearchIndexFiles&) = delete;

    // The table and the terms, made the first time they are asked for.
    CSearchFiles& Terms();
    std::size_t TextCount() const { return m_texts.size(); }
    // The text of file f of texts, once. Safe on several threads at once, for different files; rethrows what making
    // the file threw.
    std::string TakeText(std::size_t f);

private:
    enum class TextState : std::uint8_t { Waiting, Queued, Making, Made, Taken };

    std::string MakeText(std::size_t f);
    // A task of the pool: makes file f unless the thread that takes it has begun it.
    void MakeAhead(std::size_t f);
    // Hands the pool the files that may be made ahead of those taken.
    void QueueAhead(std::unique_lock<std::mutex>& lock);

    const CModernSite& m_site;
    const COutline& m_outline;
    CWorkPool& m_pool;
    const std::vector<COutlineItemList::const_iterator> m_headingAt;
    const std::vector<std::uint32_t> m_firsts; // the first section of each file of texts, then the number of sections
    CSpareObjects<CTextCoder> m_coders;
    std::optional<CSearchFiles> m_terms;
    std::mutex m_mutex; // guards what follows
    std::vector<std::string> m_texts;
    std::vector<TextState> m_states;
    std::size_t m_queued = 0; // the files before it have been queued or taken
    std::size_t m_taken = 0;
    bool m_stopping = false;
    CTaskGroup m_ahead; // last, so that it waits for the tasks before anything they use goes
};

} // namespace quillmere
