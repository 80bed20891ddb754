#pragma once

#include "win/win32_ids.h"

#include <optional>
#include <string>

namespace quillmere {

// What the main dialog asks of the system: the open-file dialog, message boxes and the program for a file's type.
// The program uses the system's own (CSystemServices); tests put answering ones in their place.
class IDialogServices {
public:
    virtual ~IDialogServices() = default;

    // The full path of an existing file the user chose with filter (label and pattern, each ending in a zero, and a
    // zero after the last), starting in folder (empty: the working directory), or none when cancelled.
    virtual std::optional<std::wstring> ChooseOpenFile(HWND owner, const std::wstring& filter,
                                                        const std::wstring& folder) = 0;
    // Shows a modal message box over owner; returns the id of the button pressed (IDOK, IDYES or IDNO).
    virtual int ShowMessageBox(HWND owner, const std::wstring& text, const std::wstring& caption, UINT style) = 0;
    // Opens the file at path with the program Windows has for its type. Returns why that failed, in the system's
    // words, or none when the program started.
    virtual std::optional<std::string> OpenFile(const std::wstring& path) = 0;
};

// The system's own open-file dialog, message boxes and shell.
class CSystemServices : public IDialogServices {
public:
    std::optional<std::wstring> ChooseOpenFile(HWND owner, const std::wstring& filter,
                                                const std::wstring& folder) override;
    int ShowMessageBox(HWND owner, const std::wstring& text, const std::wstring& caption, UINT style) override;
    std::optional<std::string> OpenFile(const std::wstring& path) override;
};

} // namespace quillmere
