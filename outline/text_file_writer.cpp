#include "outline/text_file_writer.h"

#include "outline/file_error.h"

#include <algorithm>
#include <cstring>

namespace {
constexpr std::size_t kFlushSize = 1 << 20;
} // namespace

void CTextFileWriter::WriteString(std::string_view text)
{
    m_buffer.append(text);
    if (m_buffer.size() >= kFlushSize) WriteRest();
}

void CTextFileWriter::WriteRest()
{
    std::string& lines = m_lines;
    lines.clear();
    lines.reserve(m_buffer.size() + static_cast<std::size_t>(std::count(m_buffer.begin(), m_buffer.end(), '\n')));
    const char* from = m_buffer.data();
    const char* const end = from + m_buffer.size();
    while (const auto* nl = static_cast<const char*>(std::memchr(from, '\n', static_cast<std::size_t>(end - from)))) {
        lines.append(from, static_cast<std::size_t>(nl - from));
        lines += "\r\n";
        from = nl + 1;
    }
    lines.append(from, static_cast<std::size_t>(end - from));
    std::string reason;
    if (!m_output->Write(lines, reason)) throw CFileException(m_path, reason);
    m_buffer.clear();
}

void CTextFileWriter::Close()
{
    if (!m_output) return;
    WriteRest();
    std::string reason;
    const bool committed = m_output->Commit(reason);
    m_output.reset();
    if (!committed) throw CFileException(m_path, reason);
}
