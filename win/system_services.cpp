#include "win/dialog_services.h"

#include "platform/win32.h"

#include <commdlg.h>
#include <shellapi.h>

namespace quillmere {

namespace {

// The longest path the open-file dialog gives back, in UTF-16 units.
constexpr DWORD kLongestPath = 32768;

} // namespace

std::optional<std::wstring> CSystemServices::ChooseOpenFile(HWND owner, const std::wstring& filter,
                                                             const std::wstring& folder)
{
    std::wstring path(kLongestPath, L'\0');
    OPENFILENAMEW dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = owner;
    dialog.lpstrFilter = filter.c_str();
    dialog.lpstrFile = path.data();
    dialog.nMaxFile = kLongestPath;
    dialog.lpstrInitialDir = folder.empty() ? nullptr : folder.c_str();
    dialog.Flags = OFN_EXPLORER | OFN_HIDEREADONLY | OFN_FILEMUSTEXIST;
    if (!GetOpenFileNameW(&dialog)) return std::nullopt;
    path.resize(path.find(L'\0'));
    return path;
}

int CSystemServices::ShowMessageBox(HWND owner, const std::wstring& text, const std::wstring& caption, UINT style)
{
    return MessageBoxW(owner, text.c_str(), caption.c_str(), style);
}

std::optional<std::string> CSystemServices::OpenFile(const std::wstring& path)
{
    const std::wstring directory = path.substr(0, path.find_last_of(L"\\/") + 1);
    SHELLEXECUTEINFOW open{};
    open.cbSize = sizeof open;
    // Failures come back here, to be reported in the dialog's own words, not in a box of the shell's.
    open.fMask = SEE_MASK_NOASYNC | SEE_MASK_FLAG_NO_UI;
    open.lpVerb = L"open";
    open.lpFile = path.c_str();
    open.lpDirectory = directory.empty() ? nullptr : directory.c_str();
    open.nShow = SW_SHOWNORMAL;
    if (ShellExecuteExW(&open)) return std::nullopt;
    return Win32Reason(GetLastError());
}

} // namespace quillmere
