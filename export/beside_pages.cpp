/*
 * Decides whether a file written beside the pages would replace the outline, judged by file
 * identity, or a page, judged by name prefix and directory.
 */
#include "export/beside_pages.h"

#include "outline/encoding.h"
#include "outline/file_error.h"
#include "platform/paths.h"
#include "quillmere/site_files.h"

namespace quillmere {

namespace {

constexpr const char* kNamesAPage = "the name is that of a page of this export, which is not written over";

// Whether two directories, each with its trailing separator or empty for the working directory, are one.
bool SameDirectory(IFileSystem& fileSystem, const std::string& a, const std::string& b)
{
    if (a == b) return true;
    const std::optional<CFileId> first = fileSystem.Identify(a.empty() ? "." : a);
    // The test of first is needed: two lookups without a result would compare equal as empty
    // optionals and make different directories one.
    return first && first == fileSystem.Identify(b.empty() ? "." : b);
}

} // namespace

std::optional<std::string> RefusalBesidePages(IFileSystem& fileSystem, const COutline& outline,
                                              const std::string& path)
{
    const std::optional<CFileId> file = fileSystem.Identify(path);
    if (file && file == fileSystem.Identify(outline.m_strSourcePath.str())) return std::string(kNamesTheOutline);
    const std::string dir = DirectoryOf(path);
    const std::optional<std::string_view> prefix = PagePrefixOf(std::string_view(path).substr(dir.size()));
    // FilePrefix is in the outline's code page, so it is converted before comparing. The
    // directories are compared last, which spares the file system lookups when the names already
    // differ.
    if (prefix && *prefix == CodePageToUtf8(outline.m_codePage, outline.FilePrefix().str()) &&
        SameDirectory(fileSystem, dir, outline.m_strDir.str()))
        return std::string(kNamesAPage);
    return std::nullopt;
}

} // namespace quillmere
