#pragma once

#include "app/dialog_services.h"

// The desktop's file dialog, message boxes and file type handlers.
class CDesktopServices : public IDialogServices {
public:
    std::optional<QString> GetOpenFileName(QWidget* owner, const QString& filter, const QString& folder) override;
    int MessageBox(QWidget* owner, const QString& text, const QString& caption, unsigned style) override;
    void OpenUrl(const QUrl& url) override;
};
