#pragma once

#include "app/dialog.h"
#include "dialog/dialog_settings.h"

// The settings dialog: the layout, the link rule, the code page of Load and whether Export writes the default style
// sheet where the linked one does not exist.
class CSettingsDlg : public CDialog {
    Q_OBJECT

public:
    explicit CSettingsDlg(const DialogSettings& settings, QWidget* pParent = nullptr);

    // The settings shown, and after OK those chosen; what the dialog does not show is kept.
    DialogSettings Settings() const;

    int m_nLayout;   // 0 frameset, 1 modern
    int m_nLinks;    // 0 all, 1 smart, 2 none
    int m_nEncoding; // 0 auto, 1 UTF-8, 2 CP932
    bool m_bWriteStyleSheet;

protected:
    void DoDataExchange(CDataExchange& dx) override;

private:
    DialogSettings m_shown;
};
