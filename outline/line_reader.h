#pragma once

#include "platform/file_system.h"

#include <memory>
#include <string>
#include <string_view>

namespace quillmere {

// What ends the lines of a file: LF, with a CR right before it dropped (a lone CR is an ordinary byte), or CR, for
// a file that has no LF at all.
enum class LineEnd { Lf, Cr };

// An outline file read in pieces of whole lines, so that a large outline is never held whole in memory and the
// pieces can be taken apart on several threads at once.
class CLineReader {
public:
    explicit CLineReader(IFileSystem& fileSystem, LineEnd lineEnd = LineEnd::Lf)
        : m_fileSystem(fileSystem), m_lineEnd(lineEnd == LineEnd::Lf ? '\n' : '\r')
    {
    }
    CLineReader(const CLineReader&) = delete;
    CLineReader& operator=(const CLineReader&) = delete;

    // False, with the system's reason, when the file cannot be opened.
    bool Open(const std::string& path, std::string& reason);

    // Both throw CFileException when a read fails. SkipPrefix drops the given bytes (a byte-order mark) when the
    // file begins with them. ReadPiece gives the next bytes of the file, at least pieceSize of them unless the file
    // ends first, up to and with the line end of the last line they end; the last piece holds the rest of the file,
    // whose last line may have no line end. False at the end of the file.
    void SkipPrefix(std::string_view prefix);
    bool ReadPiece(std::string& piece, std::size_t pieceSize);
    // Whether the bytes read so far hold a CR and no LF: read to its end, such a file has its lines ended by CR.
    bool HoldsCrWithoutLf() const { return m_sawCr && !m_sawLf; }
    char LineEndByte() const { return m_lineEnd; }

private:
    // Reads up to size more bytes behind what out holds; false at the end of the file.
    bool ReadMore(std::string& out, std::size_t size);

    IFileSystem& m_fileSystem;
    char m_lineEnd;
    bool m_sawLf = false;
    bool m_sawCr = false;
    bool m_atEnd = false;
    std::string m_path;
    std::unique_ptr<IInputFile> m_input;
    std::string m_carry; // bytes read after the last line end of the piece given last
};

// A heading line, or a run of body lines, of one piece of an outline file, as the reader takes them in order. It
// only points into the piece: the texts are made by the thread that keeps them, since memory allocated on the pool's
// threads stays with those threads' heaps once the items are freed.
struct CLineRun {
    int depth = 0;         // the leading dots of a heading line; 0 for a run of body lines
    std::string_view text; // the heading's text after its dots ("." for a line of dots), or the run's body lines
    bool asIs = false;     // a run of body lines that ends with "\n" and holds no line end to rewrite
};

// A heading line, less its line end: its depth and text.
CLineRun HeadingOf(std::string_view line);

// The heading lines and runs of body lines of piece, whose lines end with lineEnd.
std::vector<CLineRun> LineRunsOf(std::string_view piece, char lineEnd);

// The text of a run of body lines: each line keeps its bytes but its line end, which becomes "\n"; so does the CR
// before an LF that ends it.
std::string BodyTextOf(const CLineRun& run, char lineEnd);

} // namespace quillmere
