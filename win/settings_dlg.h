#pragma once

#include "dialog/settings_controls.h"
#include "win/data_exchange.h"
#include "win/dialog_window.h"

namespace quillmere {

// The settings dialog: the layout, the link rule, the code page of Load and whether Export writes the default style
// sheet where the linked one does not exist.
class CSettingsDlg : public CDialogWindow {
public:
    CSettingsDlg(const DialogSettings& settings, UiLanguage language);

    // The settings shown, and after OK those chosen; what the dialog does not show is kept.
    DialogSettings Settings() const { return m_controls.Settings(); }

    CSettingsControls m_controls;

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    void DoDataExchange(const CDataExchange& dx) { m_controls.DoDataExchange(dx); }
};

} // namespace quillmere
