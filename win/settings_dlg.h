#pragma once

#include "dialog/dialog_settings.h"
#include "win/data_exchange.h"
#include "win/dialog_window.h"

namespace quillmere {

// The settings dialog: the layout, the link rule, the code page of Load and whether Export writes the default style
// sheet where the linked one does not exist.
class CSettingsDlg : public CDialogWindow {
public:
    explicit CSettingsDlg(const DialogSettings& settings);

    // The settings shown, and after OK those chosen; what the dialog does not show is kept.
    DialogSettings Settings() const;

    int m_nLayout;   // 0 frameset, 1 modern
    int m_nLinks;    // 0 all, 1 smart, 2 none
    int m_nEncoding; // 0 auto, 1 UTF-8, 2 CP932
    bool m_bWriteStyleSheet;

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    void DoDataExchange(const CDataExchange& dx);

    DialogSettings m_shown;
};

} // namespace quillmere
