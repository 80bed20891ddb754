#pragma once

#include "outline/outline.h"
#include "platform/file_system.h"

#include <optional>
#include <string>

namespace quillmere {

// Why a file that an export writes beside its pages (the link report, the style sheet it writes) may not be
// written at path: it is the loaded outline, also through a link, or it has the name of a page that an export of
// the outline writes in its directory, under the prefix of the last export; nothing when it may.
std::optional<std::string> RefusalBesidePages(IFileSystem& fileSystem, const COutline& outline,
                                              const std::string& path);

} // namespace quillmere
