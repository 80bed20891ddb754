#pragma once

#include <string>
#include <string_view>

namespace quillmere {

// Paths of files as the system writes them.

// The directory part of path, with its trailing separator, or empty for a bare name.
std::string DirectoryOf(std::string_view path);
// path made absolute against the working directory, or path as it is when that cannot be done.
std::string AbsolutePath(const std::string& path);
// name made safe as the beginning of the names of files in one directory: every byte that would lead out of the
// directory or end the name early becomes "_". On these systems those are "/" and NUL.
std::string SafeFileName(std::string_view name);
// SafeFileName in place, on the bytes of text from from on: a name of megabytes is not copied.
void MakeSafeFileName(std::string& text, std::size_t from);

} // namespace quillmere
