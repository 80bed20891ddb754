#pragma once

#include "html/modern_site.h"
#include "html/search_index.h"
#include "html/search_text_codec.h"
#include "outline/outline.h"

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <mutex>
#include <optional>
#include <thread>
#include <string>
#include <vector>

// The text of file f of the search index's texts, from its coded texts.
std::string SearchTextsFileText(CodePage cp, std::size_t f, const CCodedTexts& coded);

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

// Makes the search index's files on a thread of its own, which reads the outline and the site only, while the
// pages are written: first the index's terms and the table, then the files of texts in order, ahead of the sink's
// workers that write them, a batch at a time on the pool's threads, never more than two batches beyond the files
// taken, so that few are ever held.
class CSearchIndexFiles {
public:
    CSearchIndexFiles(const CModernSite& site, const COutline& outline, CWorkPool& pool);
    ~CSearchIndexFiles();
    CSearchIndexFiles(const CSearchIndexFiles&) = delete;
    CSearchIndexFiles& operator=(const CSearchIndexFiles&) = delete;

    // The table and the terms, once made; rethrows what making them threw.
    CSearchFiles& Terms();
    std::size_t TextCount() const { return m_texts.size(); }
    // The text of file f of texts, once made; rethrows what making it threw.
    std::string TakeText(std::size_t f);

private:
    // ahead: on the thread of its own, which keeps to two batches beyond the files taken.
    void Make(bool ahead);

    const CModernSite& m_site;
    const COutline& m_outline;
    CWorkPool& m_pool;
    const std::vector<COutlineItemList::const_iterator> m_headingAt;
    const std::vector<std::uint32_t> m_firsts; // the first section of each file of texts, then the number of sections
    std::vector<std::string> m_texts;
    std::vector<bool> m_made;
    const std::size_t m_threads;
    const std::size_t m_batch;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::optional<CSearchFiles> m_terms;
    std::size_t m_taken = 0;
    bool m_stopping = false;
    std::exception_ptr m_error;
    std::jthread m_maker;
};
