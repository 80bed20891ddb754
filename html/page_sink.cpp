#include "html/page_sink.h"

#include "convert/work_pool.h"
#include "outline/file_error.h"

#include <system_error>

CPageSink::CPageSink(IFileSystem& fileSystem, const COutline& outline, std::size_t pagesToWrite, Progress progress)
    : m_fileSystem(fileSystem), m_outline(outline), m_source(fileSystem.Identify(outline.m_strSourcePath.str())),
      m_pagesToWrite(pagesToWrite), m_progress(std::move(progress))
{
    // The calling thread makes the pages and one worker finishes them: the pages share a directory, whose changes
    // the file system makes one at a time, so more workers only wait for each other there.
    if (!fileSystem.ConcurrentWrites() || PoolThreads() < 2) return;
    try {
        m_commits = std::make_unique<CPageCommits>(1);
    } catch (const std::system_error&) {
        // The system gives no thread (a limit of processes or of memory): the pages are finished in turn.
    }
}

std::optional<CTextFileWriter> CPageSink::Open(const CString& pageName)
{
    ThrowIfFailed(false);
    std::string path = m_outline.PagePath(pageName);
    std::string reason;
    std::unique_ptr<IOutputFile> output;
    bool namesSource = false;
    if (m_source)
        output = m_fileSystem.CreateKeeping(path, *m_source, namesSource, reason);
    else
        output = m_fileSystem.Create(path, reason);
    if (namesSource) reason = "the name is that of the loaded outline, which is never overwritten";
    if (!output) {
        if (m_commits)
            m_commits->AddRefused(std::move(path), std::move(reason));
        else
            m_failures.push_back({std::move(path), std::move(reason)});
        return std::nullopt;
    }
    m_openPage = path;
    return CTextFileWriter(std::move(path), std::move(output));
}

void CPageSink::Close(CTextFileWriter& page)
{
    if (m_commits) {
        m_commits->Add(std::move(page));
        m_openPage.clear();
        ThrowIfFailed(false);
        return;
    }
    page.Close();
    m_openPage.clear();
    Settled(page.Path());
}

void CPageSink::Finish()
{
    ThrowIfFailed(true);
}

void CPageSink::Fail(std::string path, std::string reason)
{
    if (const std::optional<CFileFailure> earlier = Settle(true)) {
        m_failures.push_back(*earlier);
        return;
    }
    m_failures.push_back({std::move(path), std::move(reason)});
}

void CPageSink::TakeResults(std::vector<std::string>& written, std::vector<CFileFailure>& failures)
{
    if (const std::optional<CFileFailure> failure = Settle(true)) m_failures.push_back(*failure);
    written = std::move(m_written);
    failures = std::move(m_failures);
}

std::optional<CFileFailure> CPageSink::Settle(bool wait)
{
    if (!m_commits) return std::nullopt;
    for (CPageCommits::Settled& page : m_commits->TakeSettled(wait)) {
        if (!page.failure)
            Settled(std::move(page.path));
        else if (page.endsExport)
            return CFileFailure{std::move(page.path), std::move(*page.failure)};
        else
            m_failures.push_back({std::move(page.path), std::move(*page.failure)});
    }
    return std::nullopt;
}

void CPageSink::Settled(std::string path)
{
    m_written.push_back(std::move(path));
    if (m_progress) m_progress(m_written.size(), m_pagesToWrite);
}

void CPageSink::ThrowIfFailed(bool wait)
{
    if (std::optional<CFileFailure> failure = Settle(wait))
        throw CFileException(std::move(failure->path), std::move(failure->reason));
}
