#include "html/page_sink.h"

#include "outline/file_error.h"

#include <algorithm>

namespace quillmere {

namespace {

// The threads that make and finish pages at once. Pages share a directory, whose changes the file system makes one
// at a time; past a few threads they mostly wait for each other there.
constexpr std::size_t kMostPageThreads = 4;
// The names of the pages of a run looked up ahead at a time.
constexpr std::size_t kLookUpWindow = 1024;
// Consecutive pages of a run are handed to the pool together up to about this many bytes and this many pages: a
// hand-over costs about what making a small page costs, while the pages of one job are made one after the other.
constexpr std::size_t kJobBytes = 1 << 14;
constexpr std::size_t kMostPagesPerJob = 16;
// Longer than the names that file systems take, in bytes (ext4, NTFS in UTF-16 units: 255).
constexpr std::size_t kLongestName = 1024;
// Why the pages after one that could not be opened are missing.
constexpr const char* kNotWritten = "not written, an earlier page could not be opened";
// " … ": what stands between the first and the last of them.
constexpr const char* kBetweenFirstAndLast = " \xe2\x80\xa6 ";

} // namespace

// The pages of one WritePages call, made on the pool.
class CPageSink::Run : public IPageRun {
public:
    Run(const CPageSink& sink, const PageName& name, const PageBytes& write) : m_sink(sink), m_name(name), m_write(write)
    {
    }
    std::optional<CTextFileWriter> Open(std::size_t index, std::string& path, std::string& refusal) override
    {
        path = m_sink.m_outline.PagePath(m_name(index));
        std::unique_ptr<IOutputFile> output = m_sink.Create(path, refusal);
        if (!output) return std::nullopt;
        return CTextFileWriter(path, std::move(output));
    }
    void Write(std::size_t index, CTextFileWriter& page) override { m_write(index, page); }

private:
    const CPageSink& m_sink;
    const PageName& m_name;
    const PageBytes& m_write;
};

CPageSink::CPageSink(IFileSystem& fileSystem, CWorkPool& pool, const COutline& outline, std::size_t pagesToWrite,
                     Progress progress)
    : m_fileSystem(fileSystem), m_outline(outline), m_source(fileSystem.Identify(outline.m_strSourcePath.str())),
      m_pagesToWrite(pagesToWrite), m_progress(std::move(progress)), m_written(outline.m_strDir.str()),
      m_commits(pool, std::min(pool.Threads(), kMostPageThreads))
{
    // An outline of many small pages lists as many paths; grown by doubling, the list would for a while hold its
    // old and its new copy. A page's name is the file prefix and a short suffix ("content123.html"); a prefix
    // longer than a file name can be is not reserved for, since no page under it is written.
    m_written.reserve(pagesToWrite, std::min<std::size_t>(outline.m_strBaseName.str().size(), kLongestName) + 16);
}

std::unique_ptr<IOutputFile> CPageSink::Create(const std::string& path, std::string& reason) const
{
    if (!m_source) return m_fileSystem.Create(path, reason);
    bool namesSource = false;
    std::unique_ptr<IOutputFile> output = m_fileSystem.CreateKeeping(path, *m_source, namesSource, reason);
    if (namesSource) reason = kNamesTheOutline;
    return output;
}

std::optional<CTextFileWriter> CPageSink::Open(const CString& pageName)
{
    ThrowIfFailed(false);
    std::string path = m_outline.PagePath(pageName);
    std::string reason;
    std::unique_ptr<IOutputFile> output = Create(path, reason);
    if (!output) {
        m_commits.AddRefused(std::move(path), std::move(reason));
        return std::nullopt;
    }
    m_openPage = path;
    return CTextFileWriter(std::move(path), std::move(output));
}

void CPageSink::Close(CTextFileWriter& page)
{
    m_commits.Add(std::move(page));
    m_openPage.clear();
    ThrowIfFailed(false);
}

void CPageSink::WritePages(std::size_t count, const PageName& name, const PageBytes& write, const PageSize& size)
{
    // A single page gains nothing from the pool; made here, it takes the memory the passes gave back.
    if (count < 2) {
        for (std::size_t index = 0; index < count; ++index) {
            std::optional<CTextFileWriter> page = Open(name(index));
            if (!page) return;
            write(index, *page);
            Close(*page);
        }
        return;
    }
    Run run(*this, name, write);
    const std::size_t runNumber = m_commits.StartRun(run);
    {
        // The pool is done with the run's pages before it goes, also when a write error ends the export; what was
        // looked up for the pages not made goes with it.
        struct WaitForRun {
            CPageCommits& commits;
            IFileSystem& fileSystem;
            ~WaitForRun()
            {
                commits.Wait();
                fileSystem.ForgetLookUps();
            }
        } wait{m_commits, m_fileSystem};
        HandOver(runNumber, count, name, size);
    }
    // The pages after the one that ended the run are listed after it, as one failure.
    const std::optional<std::size_t> end = m_commits.EndOfRun(runNumber);
    if (!end || *end + 1 >= count) return;
    ThrowIfFailed(false);
    std::string notWritten = m_outline.PagePath(name(*end + 1));
    if (*end + 2 < count) notWritten += kBetweenFirstAndLast + m_outline.PagePath(name(count - 1));
    m_failures.push_back({std::move(notWritten), kNotWritten});
}

void CPageSink::HandOver(std::size_t runNumber, std::size_t count, const PageName& name, const PageSize& size)
{
    std::size_t lookedUp = 0; // the pages whose names are looked up
    for (std::size_t index = 0; index < count;) {
        // A window of names at a time, well ahead of the pages the pool makes, so that the names held stay few.
        if (index + kLookUpWindow / 2 >= lookedUp && lookedUp < count) {
            const std::size_t end = std::min(count, lookedUp + kLookUpWindow);
            std::vector<std::string> paths;
            paths.reserve(end - lookedUp);
            for (std::size_t ahead = lookedUp; ahead < end; ++ahead) paths.push_back(m_outline.PagePath(name(ahead)));
            m_fileSystem.LookUpAhead(paths);
            lookedUp = end;
        }
        std::size_t end = index + 1;
        for (std::size_t bytes = size(index); end < count && end - index < kMostPagesPerJob; ++end) {
            bytes += size(end);
            if (bytes > kJobBytes) break;
        }
        if (!m_commits.AddFromRun(runNumber, index, end - index)) break;
        ThrowIfFailed(false);
        index = end;
    }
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

void CPageSink::TakeResults(CWrittenPages& written, std::vector<CFileFailure>& failures)
{
    if (const std::optional<CFileFailure> failure = Settle(true)) m_failures.push_back(*failure);
    written = std::move(m_written);
    failures = std::move(m_failures);
}

std::optional<CFileFailure> CPageSink::Settle(bool wait)
{
    for (CPageCommits::SettledPage& page : m_commits.TakeSettled(wait)) {
        if (!page.failure)
            AddWritten(page.path);
        else if (page.endsExport)
            return CFileFailure{std::move(page.path), std::move(*page.failure)};
        else
            m_failures.push_back({std::move(page.path), std::move(*page.failure)});
    }
    return std::nullopt;
}

void CPageSink::AddWritten(const std::string& path)
{
    // A copy made here: the path was made on a thread of the pool, whose memory stays free for its next pages when
    // nothing it allocated outlives the page.
    m_written.push_back(path);
    if (m_progress) m_progress(m_written.size(), m_pagesToWrite);
}

void CPageSink::ThrowIfFailed(bool wait)
{
    if (std::optional<CFileFailure> failure = Settle(wait))
        throw CFileException(std::move(failure->path), std::move(failure->reason));
}

} // namespace quillmere
