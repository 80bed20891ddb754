#pragma once

#include "app/dialog.h"
#include "dialog/settings_controls.h"

namespace quillmere {

// The settings dialog: the layout, the link rule, the code page of Load and whether Export writes the default style
// sheet where the linked one does not exist.
class CSettingsDlg : public CDialog {
    Q_OBJECT

public:
    explicit CSettingsDlg(const DialogSettings& settings, QWidget* pParent = nullptr);

    // The settings shown, and after OK those chosen; what the dialog does not show is kept.
    DialogSettings Settings() const { return m_controls.Settings(); }

    CSettingsControls m_controls;

protected:
    void DoDataExchange(CDataExchange& dx) override;
};

} // namespace quillmere
