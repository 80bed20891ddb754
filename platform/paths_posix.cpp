/*
 * Works on paths as plain bytes, leaving only absolute paths to std::filesystem; the file named
 * need not exist.
 */
#include "platform/paths.h"

#include <filesystem>
#include <system_error>

std::string DirectoryOf(std::string_view path)
{
    const std::size_t slash = path.rfind('/');
    // The slash is kept: "a/b.txt" gives "a/", and "/b" gives "/".
    return slash == std::string_view::npos ? std::string() : std::string(path.substr(0, slash + 1));
}

std::string AbsolutePath(const std::string& path)
{
    std::error_code ec;
    const std::filesystem::path absolute = std::filesystem::absolute(path, ec);
    return ec ? path : absolute.string();
}

std::string SafeFileName(std::string_view name, CodePage)
{
    // Neither byte is part of a multi-byte character in UTF-8 or CP932.
    std::string safe(name);
    for (char& c : safe) {
        // One byte replaces one byte, so the name keeps its length.
        if (c == '/' || c == '\0') c = '_';
    }
    return safe;
}
