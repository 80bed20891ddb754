#include "outline/text_file_writer.h"

#include "outline/file_error.h"

namespace {
constexpr std::size_t kFlushSize = 1 << 20;
} // namespace

void CTextFileWriter::WriteString(std::string_view text)
{
    m_buffer.reserve(m_buffer.size() + text.size() + text.size() / 16);
    for (std::size_t nl = text.find('\n'); nl != std::string_view::npos; nl = text.find('\n')) {
        m_buffer.append(text.substr(0, nl));
        m_buffer += "\r\n";
        text.remove_prefix(nl + 1);
    }
    m_buffer.append(text);
    if (m_buffer.size() >= kFlushSize) WriteRest();
}

void CTextFileWriter::WriteRest()
{
    std::string reason;
    if (!m_output->Write(m_buffer, reason)) throw CFileException(m_path, reason);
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
