#include "outline/stdio_file.h"

namespace {
// Output is gathered and handed to the file system in blocks of about this size.
constexpr std::size_t kFlushSize = 1 << 20;
} // namespace

bool CStdioFile::Open(const std::string& path, unsigned flags, std::string& reason)
{
    m_path = path;
    if ((flags & modeWrite) != 0) {
        m_output = m_fileSystem.Create(path, reason);
        return m_output != nullptr;
    }
    const ReadResult result = m_fileSystem.ReadFile(path, m_contents);
    m_readPos = 0;
    if (result.status == ReadStatus::CannotOpen) {
        reason = result.reason;
        return false;
    }
    if (result.status == ReadStatus::ReadError) throw CFileException(path, result.reason);
    return true;
}

bool CStdioFile::ReadString(CString& line)
{
    if (m_readPos >= m_contents.size()) return false;
    const std::size_t begin = m_readPos;
    std::size_t end = m_contents.find('\n', begin);
    if (end == std::string::npos) {
        end = m_contents.size();
        m_readPos = end;
    } else {
        m_readPos = end + 1;
        if (end > begin && m_contents[end - 1] == '\r') --end;
    }
    line.str().assign(m_contents, begin, end - begin);
    return true;
}

void CStdioFile::WriteString(std::string_view text)
{
    m_buffer.reserve(m_buffer.size() + text.size() + text.size() / 16);
    for (std::size_t nl = text.find('\n'); nl != std::string_view::npos; nl = text.find('\n')) {
        m_buffer.append(text.substr(0, nl));
        m_buffer += "\r\n";
        text.remove_prefix(nl + 1);
    }
    m_buffer.append(text);
    if (m_buffer.size() >= kFlushSize) Flush();
}

void CStdioFile::Flush()
{
    std::string reason;
    if (!m_output->Write(m_buffer, reason)) throw CFileException(m_path, reason);
    m_buffer.clear();
}

void CStdioFile::Close()
{
    if (!m_output) return;
    Flush();
    std::string reason;
    const bool committed = m_output->Commit(reason);
    m_output.reset();
    if (!committed) throw CFileException(m_path, reason);
}
