#pragma once

#include "outline/cstring.h"
#include "platform/file_system.h"

#include <memory>
#include <string>
#include <string_view>

// What ends the lines of a file: LF, with a CR right before it dropped (a lone CR is an ordinary byte), or CR, for
// a file that has no LF at all.
enum class LineEnd { Lf, Cr };

// An outline file read line by line in text mode. The file is read a block at a time, so a large outline is never
// held whole in memory.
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
    // file begins with them. ReadString gives the next line without its line end, false at the end of the file; a
    // last line without a line end counts.
    void SkipPrefix(std::string_view prefix);
    bool ReadString(CString& line);
    // Gives the next line when it begins with mark, else a run of the lines from there on that do not begin with
    // mark, joined by "\n" and without the last line end; so a run never begins with mark. A long run comes in
    // several parts, each of whole lines. False at the end of the file, as ReadString.
    bool ReadRun(CString& lines, char mark);
    // Whether the bytes read so far hold a CR and no LF: read to its end, such a file has its lines ended by CR.
    bool HoldsCrWithoutLf() const { return m_sawCr && !m_sawLf; }

private:
    bool Fill();
    // The length of the line of length bytes at begin without the CR that LF line ends may have before the LF.
    std::size_t WithoutCr(const char* begin, std::size_t length) const;

    IFileSystem& m_fileSystem;
    char m_lineEnd;
    bool m_sawLf = false;
    bool m_sawCr = false;
    std::string m_path;
    std::unique_ptr<IInputFile> m_input;
    std::unique_ptr<char[]> m_block; // bytes read and not yet taken: m_block[m_pos, m_end)
    std::size_t m_pos = 0;
    std::size_t m_end = 0;
};
