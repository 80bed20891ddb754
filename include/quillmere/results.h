#pragma once

#include "quillmere/options.h"
#include "quillmere/written_pages.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace quillmere {

// What Load and Export did, and what the faces show of a loaded outline.

// A file that could not be read or written, with the system's reason.
struct CFileFailure {
    std::string path;
    std::string reason;
    bool operator==(const CFileFailure&) const = default;
};

// The reason given when memory ran out while a file was read or written, or while the pages were made.
inline constexpr const char* kOutOfMemory = "out of memory";

// What one Load did.
struct LoadResult {
    enum class Status {
        Loaded,       // at least one heading line was read
        NotAnOutline, // the file could not be opened, or no line of it begins with a dot
        ReadError,    // reading failed part way; nothing of the file is kept
    };
    Status status = Status::NotAnOutline;
    // ReadError: the error. NotAnOutline: why the file could not be opened, when that is the cause.
    std::optional<CFileFailure> failure;

    bool IsLoaded() const { return status == Status::Loaded; }
};

// What one Export did.
struct ExportResult {
    // The full paths of the pages written, in the order they were written.
    CWrittenPages pagesWritten;
    // Every page that could not be created or written, in page order.
    std::vector<CFileFailure> failures;
    // The full path of the frameset page, the page that is offered for opening, and whether it was written.
    std::string indexPath;
    bool indexWritten = false;
    // False when a write error ended the export before its last page.
    bool completed = false;
};

// The loaded outline as the dialog and the command show it. Texts are in UTF-8, paths as the file system has them.
struct OutlineSummary {
    bool loaded = false;    // at least one heading line was read: Export has something to write
    std::string sourcePath; // the file loaded, as given to Load
    std::string directory;  // its directory, with the trailing separator: where the pages go
    std::string title;      // the root heading's text
    EncodingMode encoding = EncodingMode::Utf8; // the code page the file was read in: Utf8 or Cp932
    std::size_t headings = 0;
    // The style sheet name proposed for the outline, which an export without a name of its own links: the text of
    // the last one-dot heading read, made a safe file name as the page names are ("/" and NUL become "_"), + ".css".
    std::string styleSheet;
};

} // namespace quillmere
