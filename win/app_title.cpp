/*
 * Takes the title from the running executable's path, so renaming the file changes it.
 */
#include "win/app_title.h"

#include "win/win32_ids.h"

namespace quillmere {

std::wstring ApplicationTitle()
{
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length < path.size()) {
            path.resize(length);
            break;
        }
        // A truncated path returns the buffer size itself, so only a smaller length is whole.
        path.resize(path.size() * 2);
    }
    const std::size_t name = path.find_last_of(L"\\/") + 1;
    const std::size_t extension = path.rfind(L'.');
    // A dot in a folder name or at the name's start begins no extension.
    const bool hasExtension = extension != std::wstring::npos && extension > name;
    return path.substr(name, hasExtension ? extension - name : std::wstring::npos);
}

} // namespace quillmere
