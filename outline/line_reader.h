#pragma once

#include "outline/cstring.h"
#include "platform/file_system.h"

#include <memory>
#include <string>
#include <string_view>

// An outline file read line by line in text mode: CR LF and a lone LF end a line (a lone CR is an ordinary byte).
// The file is read a block at a time, so a large outline is never held whole in memory.
class CLineReader {
public:
    explicit CLineReader(IFileSystem& fileSystem) : m_fileSystem(fileSystem) {}
    CLineReader(const CLineReader&) = delete;
    CLineReader& operator=(const CLineReader&) = delete;

    // False, with the system's reason, when the file cannot be opened.
    bool Open(const std::string& path, std::string& reason);

    // Both throw CFileException when a read fails. SkipPrefix drops the given bytes (a byte-order mark) when the
    // file begins with them and says whether it did. ReadString gives the next line without its line end, false at
    // the end of the file; a last line without a line end counts.
    bool SkipPrefix(std::string_view prefix);
    bool ReadString(CString& line);
    // Gives the next line when it begins with mark, else a run of the lines from there on that do not begin with
    // mark, joined by "\n" and without the last line end; so a run never begins with mark. A long run comes in
    // several parts, each of whole lines. False at the end of the file, as ReadString.
    bool ReadRun(CString& lines, char mark);

private:
    bool Fill();

    IFileSystem& m_fileSystem;
    std::string m_path;
    std::unique_ptr<IInputFile> m_input;
    std::unique_ptr<char[]> m_block; // bytes read and not yet taken: m_block[m_pos, m_end)
    std::size_t m_pos = 0;
    std::size_t m_end = 0;
};
