#pragma once

#include "dialog/dialog_settings.h"

#include <cstddef>
#include <optional>
#include <string>

// The icon and the buttons of a message box, and the button the user pressed.
enum class MessageIcon { Information, Stop, Question, Warning };
enum class MessageButtons { Ok, YesNo };
enum class MessageAnswer { Ok, Yes, No };

// What the Load and Export commands ask of the window system the dialog runs on; each face (the Qt dialog, the
// Win32 dialog, a test) implements it. Texts and paths are UTF-8. The names keep clear of the window system's
// macros (MessageBox, GetOpenFileName), which would rename them in a face that includes its headers.
class IDialogFace {
public:
    virtual ~IDialogFace() = default;

    // The open-file dialog with one filter entry, its label ("text file (*.txt)") and its pattern ("*.txt"), opened
    // in folder (empty: the working directory): the full path of the existing file the user chose, or none when the
    // dialog was cancelled.
    virtual std::optional<std::string> ChooseFile(const std::string& label, const std::string& pattern,
                                                  const std::string& folder) = 0;
    // A modal message box over the dialog, with the application's title as its caption.
    virtual MessageAnswer ShowMessage(const std::string& text, MessageIcon icon, MessageButtons buttons) = 0;
    // Opens the page at path in the desktop's browser; why that failed, in the system's words, or none.
    virtual std::optional<std::string> OpenInBrowser(const std::string& path) = 0;
    virtual void SetCaption(const std::string& caption) = 0;
    // After a successful Load: the style sheet name takes styleSheet and every option control its member's value.
    virtual void ShowLoadedOptions(const std::string& styleSheet) = 0;
    // The Export button takes clicks from now on.
    virtual void EnableExport() = 0;
    // Stores the settings for the next run, when the commands changed them (the file dialog's folder).
    virtual void RememberSettings(const DialogSettings& settings) = 0;
    // The busy cursor is shown from BeginWait to EndWait.
    virtual void BeginWait() = 0;
    virtual void EndWait() = 0;
    // An export runs from BeginExport to EndExport, and reports after each page the pages written so far and the
    // pages to write in all. While it runs the dialog stays open.
    virtual void BeginExport() = 0;
    virtual void ExportProgress(std::size_t written, std::size_t total) = 0;
    virtual void EndExport() = 0;
};
