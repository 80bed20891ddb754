#include "outline/line_reader.h"

#include "outline/file_error.h"

#include <cstring>

namespace {
// Small enough that a small outline costs little, large enough that a large one needs few system calls.
constexpr std::size_t kBlockSize = 1 << 16;
} // namespace

bool CLineReader::Open(const std::string& path, std::string& reason)
{
    m_path = path;
    m_input = m_fileSystem.OpenRead(path, reason);
    m_pos = m_end = 0;
    return m_input != nullptr;
}

bool CLineReader::Fill()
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
    // Once an LF is found the file's line ends are known; until then every block is looked through for both.
    const char* read = m_block.get() + m_end;
    if (!m_sawLf) m_sawLf = std::memchr(read, '\n', static_cast<std::size_t>(n)) != nullptr;
    if (!m_sawLf && !m_sawCr) m_sawCr = std::memchr(read, '\r', static_cast<std::size_t>(n)) != nullptr;
    m_end += static_cast<std::size_t>(n);
    return n > 0;
}

std::size_t CLineReader::WithoutCr(const char* begin, std::size_t length) const
{
    return m_lineEnd == '\n' && length > 0 && begin[length - 1] == '\r' ? length - 1 : length;
}

void CLineReader::SkipPrefix(std::string_view prefix)
{
    while (m_end - m_pos < prefix.size() && Fill()) {
    }
    if (std::string_view(m_block.get() + m_pos, m_end - m_pos).substr(0, prefix.size()) == prefix)
        m_pos += prefix.size();
}

bool CLineReader::ReadString(CString& line)
{
    std::string& out = line.str();
    out.clear();
    bool any = false;
    for (;;) {
        if (m_pos == m_end && !Fill()) return any;
        any = true;
        const char* begin = m_block.get() + m_pos;
        const auto* nl = static_cast<const char*>(std::memchr(begin, m_lineEnd, m_end - m_pos));
        if (nl == nullptr) {
            out.append(begin, m_end - m_pos);
            m_pos = m_end;
            continue;
        }
        out.append(begin, static_cast<std::size_t>(nl - begin));
        m_pos += static_cast<std::size_t>(nl - begin) + 1;
        out.resize(WithoutCr(out.data(), out.size()));
        return true;
    }
}

bool CLineReader::ReadRun(CString& lines, char mark)
{
    if (m_pos == m_end && !Fill()) {
        lines.str().clear();
        return false;
    }
    if (m_block[m_pos] == mark) return ReadString(lines);
    // The lines that end within the block, up to one that begins with mark; a line that does not end within the
    // block is read alone, as ReadString reads it.
    std::string& out = lines.str();
    out.clear();
    bool any = false;
    while (m_pos < m_end && (!any || m_block[m_pos] != mark)) {
        const char* begin = m_block.get() + m_pos;
        const auto* nl = static_cast<const char*>(std::memchr(begin, m_lineEnd, m_end - m_pos));
        if (nl == nullptr) {
            if (any) break;
            return ReadString(lines);
        }
        const auto length = static_cast<std::size_t>(nl - begin);
        m_pos += length + 1;
        if (any) out += '\n';
        out.append(begin, WithoutCr(begin, length));
        any = true;
    }
    return true;
}
