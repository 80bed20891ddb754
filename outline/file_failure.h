#pragma once

#include <string>

// A file that could not be read or written, with the system's reason.
struct CFileFailure {
    std::string path;
    std::string reason;
    bool operator==(const CFileFailure&) const = default;
};

// The reason given when memory ran out while a file was read or written, or while the pages were made.
inline constexpr const char* kOutOfMemory = "out of memory";
