#pragma once

#include <QString>

#include <optional>
#include <string>

class QUrl;
class QWidget;

// Message box styles: one button set combined with one icon.
inline constexpr unsigned MB_OK = 0x00;
inline constexpr unsigned MB_YESNO = 0x04;
inline constexpr unsigned MB_ICONHAND = 0x10;
inline constexpr unsigned MB_ICONQUESTION = 0x20;
inline constexpr unsigned MB_ICONEXCLAMATION = 0x30;
inline constexpr unsigned MB_ICONASTERISK = 0x40;
inline constexpr unsigned MB_TYPEMASK = 0x0F;
inline constexpr unsigned MB_ICONMASK = 0xF0;

// The buttons a message box returns, besides IDOK.
inline constexpr int IDYES = 6;
inline constexpr int IDNO = 7;

// What the main dialog asks of the desktop: the open-file dialog, message boxes and the handler of a file's type.
// The application uses the desktop's own; tests put answering ones in their place.
class IDialogServices {
public:
    virtual ~IDialogServices() = default;

    // The full path of an existing file the user chose with the filter ("label (*.ext)"), starting in folder (empty:
    // the working directory), or none when cancelled.
    virtual std::optional<QString> GetOpenFileName(QWidget* owner, const QString& filter, const QString& folder) = 0;
    // Shows a modal message box over owner; returns the id of the button pressed (IDOK, IDYES or IDNO).
    virtual int MessageBox(QWidget* owner, const QString& text, const QString& caption, unsigned style) = 0;
    // Opens url with the program the desktop has for its type. Returns why that failed, in the system's words and
    // encoding, or none when the program started.
    virtual std::optional<std::string> OpenUrl(const QUrl& url) = 0;
};
