#pragma once

#include "outline/cstring.h"
#include "outline/file_system.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

// A read or write error on an open file, with the file and the system's reason.
class CFileException : public std::runtime_error {
public:
    CFileException(std::string path, std::string reason)
        : std::runtime_error(path + ": " + reason), m_path(std::move(path)), m_reason(std::move(reason))
    {
    }
    const std::string& Path() const { return m_path; }
    const std::string& Reason() const { return m_reason; }

private:
    std::string m_path;
    std::string m_reason;
};

// A text file, read line by line or written in large blocks. Text mode: CR LF and a lone LF end a line when
// reading (a lone CR is an ordinary byte) and every "\n" written reaches the file as CR LF.
class CStdioFile {
public:
    enum : unsigned {
        modeRead = 0x0000,
        modeWrite = 0x0001,
        modeCreate = 0x1000,
        typeText = 0x4000,
    };

    explicit CStdioFile(IFileSystem& fileSystem) : m_fileSystem(fileSystem) {}
    ~CStdioFile() = default;
    CStdioFile(const CStdioFile&) = delete;
    CStdioFile& operator=(const CStdioFile&) = delete;

    // False, with the system's reason, when the file cannot be opened.
    bool Open(const std::string& path, unsigned flags, std::string& reason);

    // Read mode; both throw CFileException when a read fails. SkipPrefix drops the given bytes (a byte-order mark)
    // when the file begins with them and says whether it did. ReadString gives the next line without its line end,
    // false at the end of the file; a last line without a line end counts.
    bool SkipPrefix(std::string_view prefix);
    bool ReadString(CString& line);

    // Write mode; both throw CFileException. Nothing appears under the file's name until Close succeeds, and a
    // file that is never closed leaves the previous one of that name untouched.
    void WriteString(std::string_view text);
    void Close();

private:
    bool Fill();
    void Flush();

    IFileSystem& m_fileSystem;
    std::string m_path;
    std::unique_ptr<IInputFile> m_input;
    std::unique_ptr<char[]> m_block; // bytes read and not yet taken: m_block[m_pos, m_end)
    std::size_t m_pos = 0;
    std::size_t m_end = 0;
    std::unique_ptr<IOutputFile> m_output;
    std::string m_buffer;
};
