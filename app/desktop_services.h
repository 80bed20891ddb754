#pragma once

#include "app/desktop_opener.h"
#include "app/dialog_services.h"

// The desktop's file dialog, message boxes and file type handlers.
class CDesktopServices : public IDialogServices {
public:
    std::optional<QString> GetOpenFileName(QWidget* owner, const QString& filter, const QString& folder) override;
    int MessageBox(QWidget* owner, const QString& text, const QString& caption, unsigned style) override;
    std::optional<std::string> OpenUrl(const QUrl& url) override;

private:
    CDesktopOpener m_opener;
};
