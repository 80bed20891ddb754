#pragma once

#include "platform/file_system.h"

#include <optional>
#include <string>
#include <vector>

namespace quillmere {

// Where the export of one outline of a run writes: its directory and what its pages' names begin with.
struct CSitePlace {
    std::string outline;    // the outline's path, absolute
    std::string directory;  // the outline's directory, with its trailing separator
    std::string pagePrefix; // what the names of its pages begin with (PagePrefix)
    std::optional<std::string> styleSheet; // the style sheet its export writes, when it writes one
};

// Why each outline of a run must not be converted, as printable "FILE: reason" lines (FailureLine), empty for the
// outlines that may: two outlines in one directory whose pages would have the same names each name the other, and
// so do an outline that a page of another would write over, or whose written style sheet would have the name of a
// page of another, and that other. An outline without a place (not loaded)
// collides with none. Directories are told apart by what fileSystem identifies, else by their paths.
std::vector<std::vector<std::string>> Collisions(const std::vector<std::optional<CSitePlace>>& places,
                                                 IFileSystem& fileSystem);

} // namespace quillmere
