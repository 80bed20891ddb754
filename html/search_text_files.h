#pragma once

#include "html/modern_site.h"
#include "html/search_text_codec.h"
#include "outline/outline.h"

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <future>
#include <mutex>
#include <string>
#include <vector>

// The text of file f of the search index's texts, from its coded texts.
std::string SearchTextsFileText(CodePage cp, std::size_t f, const CCodedTexts& coded);

// Makes the files of the search index's texts in order, ahead of the sink's workers that write them, a batch at a
// time on the pool's threads, never more than two batches beyond the files taken, so that few are ever held. It
// starts at once, so that the first batches are made while other files are written.
class CSearchTextFiles {
public:
    CSearchTextFiles(const CModernSite& site, const COutline& outline);
    ~CSearchTextFiles();
    CSearchTextFiles(const CSearchTextFiles&) = delete;
    CSearchTextFiles& operator=(const CSearchTextFiles&) = delete;

    std::size_t Count() const { return m_files.size(); }
    // File f's text, once made; rethrows what making it threw.
    std::string Take(std::size_t f);

private:
    void Make();

    const CModernSite& m_site;
    const COutline& m_outline;
    const std::vector<COutlineItemList::const_iterator> m_headingAt;
    const std::vector<std::uint32_t> m_firsts; // the first section of each file, then the number of sections
    std::vector<std::string> m_files;
    std::vector<bool> m_made;
    const std::size_t m_threads;
    const std::size_t m_batch;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::size_t m_taken = 0;
    bool m_stopping = false;
    std::exception_ptr m_error;
    std::future<void> m_maker;
};
