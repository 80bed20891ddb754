#include "outline/line_reader.h"

#include "outline/file_error.h"

#include <cstring>

namespace quillmere {

bool CLineReader::Open(const std::string& path, std::string& reason)
{
    m_path = path;
    m_input = m_fileSystem.OpenRead(path, reason);
    m_carry.clear();
    m_atEnd = false;
    return m_input != nullptr;
}

bool CLineReader::ReadMore(std::string& out, std::size_t size)
{
    if (m_atEnd) return false;
    const std::size_t before = out.size();
    out.resize(before + size);
    std::string reason;
    const long n = m_input->Read(out.data() + before, size, reason);
    if (n < 0) throw CFileException(m_path, reason);
    out.resize(before + static_cast<std::size_t>(n));
    // Once an LF is found the file's line ends are known; until then every read is looked through for both.
    const char* read = out.data() + before;
    if (!m_sawLf) m_sawLf = std::memchr(read, '\n', static_cast<std::size_t>(n)) != nullptr;
    if (!m_sawLf && !m_sawCr) m_sawCr = std::memchr(read, '\r', static_cast<std::size_t>(n)) != nullptr;
    m_atEnd = n == 0;
    return !m_atEnd;
}

void CLineReader::SkipPrefix(std::string_view prefix)
{
    while (m_carry.size() < prefix.size() && ReadMore(m_carry, prefix.size() - m_carry.size())) {
    }
    if (std::string_view(m_carry).starts_with(prefix)) m_carry.erase(0, prefix.size());
}

bool CLineReader::ReadPiece(std::string& piece, std::size_t pieceSize)
{
    // Into the room piece has already, which the caller may keep from piece to piece.
    piece.assign(m_carry);
    m_carry.clear();
    // The piece ends after the last line end read; a line longer than the piece makes it longer.
    std::size_t searched = 0;
    for (;;) {
        if (piece.size() < pieceSize || searched == piece.size()) {
            const std::size_t want = piece.size() < pieceSize ? pieceSize - piece.size() : pieceSize;
            if (!ReadMore(piece, want)) return !piece.empty();
        }
        if (piece.size() < pieceSize) continue;
        const std::string_view unsearched = std::string_view(piece).substr(searched);
        for (std::size_t i = unsearched.size(); i-- > 0;) {
            if (unsearched[i] != m_lineEnd) continue;
            const std::size_t end = searched + i + 1;
            m_carry.assign(piece, end, std::string::npos);
            piece.resize(end);
            return true;
        }
        searched = piece.size();
    }
}

namespace {

// Appends a body line and "\n"; withEnd: the line had its line end, and so drops the CR before an LF.
void AppendLine(std::string& out, std::string_view line, bool withEnd, char lineEnd)
{
    if (withEnd && lineEnd == '\n' && !line.empty() && line.back() == '\r') line.remove_suffix(1);
    out += line;
    out += '\n';
}

} // namespace

CLineRun HeadingOf(std::string_view line)
{
    // Every leading dot counts; a line of dots only keeps its last dot as its text, so no heading text is empty.
    std::size_t dots = line.find_first_not_of('.');
    if (dots == std::string_view::npos) dots = line.size();
    return {static_cast<int>(dots), dots == line.size() ? std::string_view(".") : line.substr(dots)};
}

std::vector<CLineRun> LineRunsOf(std::string_view piece, char lineEnd)
{
    std::vector<CLineRun> runs;
    const char* data = piece.data();
    const std::size_t size = piece.size();
    // The end of the line that begins at pos (its line end, or size) and where the next line begins.
    const auto lineAt = [&](std::size_t pos, std::size_t& next) {
        const auto* nl = static_cast<const char*>(std::memchr(data + pos, lineEnd, size - pos));
        const std::size_t end = nl != nullptr ? static_cast<std::size_t>(nl - data) : size;
        next = nl != nullptr ? end + 1 : size;
        return end;
    };
    std::size_t pos = 0;
    while (pos < size) {
        std::size_t next = 0;
        std::size_t end = lineAt(pos, next);
        if (data[pos] == '.') {
            std::string_view line = piece.substr(pos, end - pos);
            if (next > end && lineEnd == '\n' && line.back() == '\r') line.remove_suffix(1);
            runs.push_back(HeadingOf(line));
            pos = next;
            continue;
        }
        // The body lines up to the next heading line.
        const std::size_t first = pos;
        while (next < size && data[next] != '.') end = lineAt(next, next);
        const std::string_view run = piece.substr(first, next - first);
        const bool ended = next > end; // the last line of the run has its line end
        runs.push_back({0, run, lineEnd == '\n' && ended && run.find('\r') == std::string_view::npos});
        pos = next;
    }
    return runs;
}

std::string BodyTextOf(const CLineRun& run, char lineEnd)
{
    // Most runs are copied as they stand, with their LFs.
    if (run.asIs) return std::string(run.text);
    std::string text;
    text.reserve(run.text.size() + 1);
    for (std::size_t at = 0; at < run.text.size();) {
        const std::size_t lineEndAt = run.text.find(lineEnd, at);
        const bool withEnd = lineEndAt != std::string_view::npos;
        const std::size_t stop = withEnd ? lineEndAt : run.text.size();
        AppendLine(text, run.text.substr(at, stop - at), withEnd, lineEnd);
        at = withEnd ? stop + 1 : run.text.size();
    }
    return text;
}

} // namespace quillmere
