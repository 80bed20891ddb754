#pragma once

#include "platform/file_system.h"

#include <memory>
#include <string>
#include <string_view>

namespace quillmere {

// A page written in text mode: every "\n" reaches the file as CR LF. Output is handed to the file system in large
// blocks. Nothing appears under the file's name until Close succeeds; a writer destroyed before that leaves the
// previous file of that name untouched.
class CTextFileWriter {
public:
    // Takes over a file that the file system created for path.
    CTextFileWriter(std::string path, std::unique_ptr<IOutputFile> output)
        : m_path(std::move(path)), m_output(std::move(output))
    {
    }
    CTextFileWriter(CTextFileWriter&&) = default;
    CTextFileWriter& operator=(CTextFileWriter&&) = default;

    // All four throw CFileException when a write fails. WriteRest hands the bytes held so far to the file; Release
    // does the same and gives back the room they took, for a page that waits a while before it is closed; Close
    // hands them over and then puts the file under its name.
    void WriteString(std::string_view text);
    void WriteRest();
    void Release();
    void Close();

    const std::string& Path() const { return m_path; }

private:
    std::string m_path;
    std::unique_ptr<IOutputFile> m_output;
    std::string m_buffer;
};

} // namespace quillmere
