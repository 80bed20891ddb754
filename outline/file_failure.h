#pragma once

#include <string>

// A file that could not be read or written, with the system's reason.
struct CFileFailure {
    std::string path;
    std::string reason;
    bool operator==(const CFileFailure&) const = default;
};
