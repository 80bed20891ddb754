#include "html/page_sink.h"

CPageSink::CPageSink(IFileSystem& fileSystem, const COutline& outline, std::size_t pagesToWrite, Progress progress)
    : m_fileSystem(fileSystem), m_outline(outline), m_source(fileSystem.Identify(outline.m_strSourcePath.str())),
      m_pagesToWrite(pagesToWrite), m_progress(std::move(progress))
{
}

std::optional<CTextFileWriter> CPageSink::Open(const CString& pageName)
{
    std::string path = m_outline.PagePath(pageName);
    if (m_source && m_fileSystem.Identify(path) == m_source) {
        Fail(std::move(path), "the name is that of the loaded outline, which is never overwritten");
        return std::nullopt;
    }
    std::string reason;
    std::unique_ptr<IOutputFile> output = m_fileSystem.Create(path, reason);
    if (!output) {
        Fail(std::move(path), std::move(reason));
        return std::nullopt;
    }
    m_openPage = path;
    return CTextFileWriter(std::move(path), std::move(output));
}

void CPageSink::Close(CTextFileWriter& page)
{
    page.Close();
    m_openPage.clear();
    m_written.push_back(page.Path());
    if (m_progress) m_progress(m_written.size(), m_pagesToWrite);
}

void CPageSink::Fail(std::string path, std::string reason)
{
    m_failures.push_back({std::move(path), std::move(reason)});
}

void CPageSink::TakeResults(std::vector<std::string>& written, std::vector<CFileFailure>& failures)
{
    written = std::move(m_written);
    failures = std::move(m_failures);
}
