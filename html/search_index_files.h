#pragma once

#include "html/modern_site.h"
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

// The search index as its files hold it: the reader's code with the index's table of files (PREFIXsearch.js),
// loaded when the reader starts to search, and the files of terms that a query loads.
struct CSearchFiles {
    std::string table;
    std::vector<std::string> terms;
};
// Makes the terms of the outline's index and their files' texts on the pool's threads.
CSearchFiles MakeSearchFiles(const CModernSite& site, const COutline& outline);

// Makes the search index's files on a thread of its own, which reads the outline and the site only, while the
// pages are written: first the table and the files of terms, then the files of texts in order, ahead of the sink's
// workers that write them, a batch at a time on the pool's threads, never more than two batches beyond the files
// taken, so that few are ever held.
class CSearchIndexFiles {
public:
    CSearchIndexFiles(const CModernSite& site, const COutline& outline);
    ~CSearchIndexFiles();
    CSearchIndexFiles(const CSearchIndexFiles&) = delete;
    CSearchIndexFiles& operator=(const CSearchIndexFiles&) = delete;

    // The table and the files of terms, once made; rethrows what making them threw.
    CSearchFiles& Terms();
    std::size_t TextCount() const { return m_texts.size(); }
    // The text of file f of texts, once made; rethrows what making it threw.
    std::string TakeText(std::size_t f);

private:
    // ahead: on the thread of its own, which keeps to two batches beyond the files taken.
    void Make(bool ahead);

    const CModernSite& m_site;
    const COutline& m_outline;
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
