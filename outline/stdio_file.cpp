#include "outline/stdio_file.h"

#include <cstring>

namespace {
// Output is gathered and handed to the file system in blocks of about a megabyte; input is read in smaller ones,
// which cost a small outline little and a large one no more system calls worth counting.
constexpr std::size_t kFlushSize = 1 << 20;
constexpr std::size_t kBlockSize = 1 << 16;
} // namespace

bool CStdioFile::Open(const std::string& path, unsigned flags, std::string& reason)
{
    m_path = path;
    if ((flags & modeWrite) != 0) {
        m_output = m_fileSystem.Create(path, reason);
        return m_output != nullptr;
    }
    m_input = m_fileSystem.OpenRead(path, reason);
    m_pos = m_end = 0;
    return m_input != nullptr;
}

bool CStdioFile::Fill()
{
    // Keeps what is not taken yet at the front and reads behind it. The block is not cleared first: a small
    // outline touches only the little of it that it fills.
    if (!m_block) m_block = std::make_unique_for_overwrite<char[]>(kBlockSize);
    if (m_pos > 0) {
        std::memmove(m_block.get(), m_block.get() + m_pos, m_end - m_pos);
        m_end -= m_pos;
        m_pos = 0;
    }
    std::string reason;
    const long n = m_input->Read(m_block.get() + m_end, kBlockSize - m_end, reason);
    if (n < 0) throw CFileException(m_path, reason);
    m_end += static_cast<std::size_t>(n);
    return n > 0;
}

bool CStdioFile::SkipPrefix(std::string_view prefix)
{
    while (m_end - m_pos < prefix.size() && Fill()) {
    }
    if (std::string_view(m_block.get() + m_pos, m_end - m_pos).substr(0, prefix.size()) != prefix) return false;
    m_pos += prefix.size();
    return true;
}

bool CStdioFile::ReadString(CString& line)
{
    std::string& out = line.str();
    out.clear();
    bool any = false;
    for (;;) {
        if (m_pos == m_end && !Fill()) return any;
        any = true;
        const char* begin = m_block.get() + m_pos;
        const auto* nl = static_cast<const char*>(std::memchr(begin, '\n', m_end - m_pos));
        if (nl == nullptr) {
            out.append(begin, m_end - m_pos);
            m_pos = m_end;
            continue;
        }
        out.append(begin, static_cast<std::size_t>(nl - begin));
        m_pos += static_cast<std::size_t>(nl - begin) + 1;
        if (!out.empty() && out.back() == '\r') out.pop_back();
        return true;
    }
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
