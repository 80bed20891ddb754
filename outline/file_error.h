#pragma once

#include <stdexcept>
#include <string>

namespace quillmere {

// Why a file is not written at the name of the loaded outline.
inline constexpr const char* kNamesTheOutline = "the name is that of the loaded outline, which is never overwritten";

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

} // namespace quillmere
