#include "platform/paths.h"

#include <filesystem>
#include <system_error>

namespace quillmere {

std::string DirectoryOf(std::string_view path)
{
    const std::size_t slash = path.rfind('/');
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
    MakeSafeFileName(safe, 0);
    return safe;
}

void MakeSafeFileName(std::string& text, std::size_t from)
{
    for (std::size_t i = from; i < text.size(); ++i) {
        if (text[i] == '/' || text[i] == '\0') text[i] = '_';
    }
}

} // namespace quillmere
