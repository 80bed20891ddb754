#pragma once

#include "dialog/message_style.h"

#include <QString>

#include <optional>
#include <string>

class QUrl;
class QWidget;

namespace quillmere {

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

} // namespace quillmere
