/*
 * Lists a directory through the Win32 search functions and deletes the stale temporary files in
 * it, passing over failures in silence.
 */
#include "platform/temporary_names.h"

#include "platform/win32.h"

void RemoveStaleTemporaries(const std::string& dir)
{
    const std::wstring directory = LongPath(dir.empty() ? std::string(".\\") : dir);
    const std::wstring pattern = directory + (directory.ends_with(L'\\') ? L"" : L"\\") + L"*";
    WIN32_FIND_DATAW found;
    const HANDLE search = FindFirstFileExW(pattern.c_str(), FindExInfoBasic, &found, FindExSearchNameMatch, nullptr,
                                           FIND_FIRST_EX_LARGE_FETCH);
    if (search == INVALID_HANDLE_VALUE) return;
    do {
        constexpr DWORD kNotAFile = FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT;
        // Directories and reparse points, symbolic links among them, are left alone whatever their
        // name.
        if ((found.dwFileAttributes & kNotAFile) != 0 || !IsStaleTemporary(Narrow(found.cFileName))) continue;
        // The pattern without its "*" is the directory with its separator.
        const std::wstring name = pattern.substr(0, pattern.size() - 1) + found.cFileName;
        DeleteFileW(name.c_str());
    } while (FindNextFileW(search, &found));
    FindClose(search);
}
