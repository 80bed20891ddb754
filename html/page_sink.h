#pragma once

#include "html/page_commits.h"
#include "outline/outline.h"
#include "outline/text_file_writer.h"
#include "platform/file_system.h"
#include "platform/work_pool.h"
#include "quillmere/results.h"
#include "quillmere/written_pages.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quillmere {

// Where the page writers put the pages of one export: into the outline's directory through the file system, each
// page whole or not at all. A page that cannot be created, or whose name is that of the loaded outline, is not
// written and is listed among the failures; the writers then go on as they would after any page they must skip.
// Pages are finished on the pool while the writers go on, and the content pages are made there, several at once
// (see CPageCommits); the pages written, the failures and the progress reports, all on the calling thread, are the
// same whatever the pool's size.
class CPageSink {
public:
    using Progress = std::function<void(std::size_t written, std::size_t total)>;
    // The name, the bytes and about how many bytes of each page of a run (see WritePages).
    using PageName = std::function<CString(std::size_t index)>;
    using PageBytes = std::function<void(std::size_t index, CTextFileWriter& page)>;
    using PageSize = std::function<std::size_t(std::size_t index)>;

    // Identifies the loaded outline once, for all the pages of the export; pagesToWrite is what progress reports
    // against. fileSystem and pool must outlive the sink.
    CPageSink(IFileSystem& fileSystem, CWorkPool& pool, const COutline& outline, std::size_t pagesToWrite,
              Progress progress);

    // Starts the page with the given name; nothing when it cannot be created.
    std::optional<CTextFileWriter> Open(const CString& pageName);
    // Finishes a page that Open started; throws CFileException when its bytes, or those of an earlier page, cannot
    // be written.
    void Close(CTextFileWriter& page);
    // Writes pages 0 to count - 1 as Open, write and Close would one after the other, ending at the first page that
    // cannot be opened, and then lists the pages after it as not written; throws CFileException as Close does. name
    // and write are called on the pool's threads, for several pages at the same time, and must only read what they
    // share; consecutive pages that size says are small are made by one thread together.
    void WritePages(std::size_t count, const PageName& name, const PageBytes& write, const PageSize& size);
    // Waits for the pages still being finished; throws CFileException as Close does.
    void Finish();
    // Lists a failure that ended the export, once the pages before it are finished; a write error of one of those
    // ended the export first and is listed instead.
    void Fail(std::string path, std::string reason);

    // The page that Open started and Close has not finished, or empty.
    const std::string& OpenPage() const { return m_openPage; }
    void TakeResults(CWrittenPages& written, std::vector<CFileFailure>& failures);

private:
    class Run;
    // Creates the file of the page at path; null with reason set when it is not to be written. Safe on any thread.
    std::unique_ptr<IOutputFile> Create(const std::string& path, std::string& reason) const;
    // Takes the pages finished on the pool; returns the write error that ended the export, if one did.
    std::optional<CFileFailure> Settle(bool wait);
    void AddWritten(const std::string& path);
    void ThrowIfFailed(bool wait);
    // Hands the pages of a run to the pool, a window of their names looked up ahead at a time.
    void HandOver(std::size_t runNumber, std::size_t count, const PageName& name, const PageSize& size);

    IFileSystem& m_fileSystem;
    const COutline& m_outline;
    std::optional<CFileId> m_source;
    std::size_t m_pagesToWrite;
    Progress m_progress;
    std::string m_openPage;
    CWrittenPages m_written;
    std::vector<CFileFailure> m_failures;
    CPageCommits m_commits;
};

} // namespace quillmere
