#pragma once

#include "outline/file_failure.h"
#include "outline/file_system.h"
#include "outline/outline.h"
#include "outline/text_file_writer.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// Where the page writers put the pages of one export: into the outline's directory through the file system, each
// page whole or not at all. A page that cannot be created, or whose name is that of the loaded outline, is not
// written and is listed among the failures; the writers then go on as they would after any page they must skip.
class CPageSink {
public:
    using Progress = std::function<void(std::size_t written, std::size_t total)>;

    // Identifies the loaded outline once, for all the pages of the export; pagesToWrite is what progress reports
    // against.
    CPageSink(IFileSystem& fileSystem, const COutline& outline, std::size_t pagesToWrite, Progress progress);

    // Starts the page with the given name; nothing when it cannot be created.
    std::optional<CTextFileWriter> Open(const CString& pageName);
    // Finishes a page that Open started; throws CFileException when its bytes cannot be written.
    void Close(CTextFileWriter& page);
    // Lists a failure that ended the export.
    void Fail(std::string path, std::string reason);

    std::size_t Written() const { return m_written.size(); }
    // The page that Open started and Close has not finished, or empty.
    const std::string& OpenPage() const { return m_openPage; }
    void TakeResults(std::vector<std::string>& written, std::vector<CFileFailure>& failures);

private:
    IFileSystem& m_fileSystem;
    const COutline& m_outline;
    std::optional<CFileId> m_source;
    std::size_t m_pagesToWrite;
    Progress m_progress;
    std::string m_openPage;
    std::vector<std::string> m_written;
    std::vector<CFileFailure> m_failures;
};
