/*
 * Gathers text with its line ends converted and passes it on in blocks of about 1 MiB. WriteString
 * fills the buffer, WriteRest empties it, and Close writes what is left, commits and lets go of
 * the output, so that a second Close does nothing.
 */
#include "outline/text_file_writer.h"

#include "outline/file_error.h"

#include <algorithm>

namespace quillmere {

namespace {
constexpr std::size_t kFlushSize = 1 << 20;
} // namespace

void CTextFileWriter::WriteString(std::string_view text)
{
    // A long text goes out a block at a time, so that the converted copy held never grows past about one block.
    while (!text.empty()) {
        const std::size_t room = m_buffer.size() < kFlushSize ? kFlushSize - m_buffer.size() : 0;
        // With 1,048,570 bytes held, the piece is at most 6 bytes. At least one byte is taken even
        // without room, so the loop moves on.
        std::string_view piece = text.substr(0, std::max<std::size_t>(room, 1));
        text.remove_prefix(piece.size());
        m_buffer.reserve(m_buffer.size() + piece.size() + piece.size() / 16);
        for (std::size_t nl = piece.find('\n'); nl != std::string_view::npos; nl = piece.find('\n')) {
            m_buffer.append(piece.substr(0, nl));
            m_buffer += "\r\n";
            piece.remove_prefix(nl + 1);
        }
        m_buffer.append(piece);
        if (m_buffer.size() >= kFlushSize) WriteRest();
    }
}

void CTextFileWriter::WriteRest()
{
    std::string reason;
    if (!m_output->Write(m_buffer, reason)) throw CFileException(m_path, reason);
    m_buffer.clear();
}

void CTextFileWriter::Release()
{
    WriteRest();
    // Swapping with an empty string frees the memory, which clear would keep.
    std::string().swap(m_buffer);
}

void CTextFileWriter::Close()
{
    if (!m_output) return;
    WriteRest();
    std::string reason;
    const bool committed = m_output->Commit(reason);
    // Dropped before the throw, so a failed commit is not tried again.
    m_output.reset();
    if (!committed) throw CFileException(m_path, reason);
}

} // namespace quillmere
