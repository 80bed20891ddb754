#pragma once

#include "outline/dropped_mention.h"
#include "outline/file_failure.h"
#include "outline/written_pages.h"

#include <optional>
#include <string>
#include <vector>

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

    bool Loaded() const { return status == Status::Loaded; }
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
    // The link rule Smart with keepDroppedMentions: the mentions it left unlinked, in the order of their bodies.
    std::vector<CDroppedMention> droppedMentions;
};
