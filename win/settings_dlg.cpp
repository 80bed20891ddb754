/*
 * Runs one data exchange both ways: with false once the base has initialised the dialog, with true
 * on OK before the base handles it.
 */
#include "win/settings_dlg.h"

namespace quillmere {

CSettingsDlg::CSettingsDlg(const DialogSettings& settings, UiLanguage language)
    : CDialogWindow(IDD_SETTINGS, language), m_controls(settings)
{
}

bool CSettingsDlg::OnInitDialog()
{
    const bool focusFirst = CDialogWindow::OnInitDialog();
    DoDataExchange({m_hWnd, false});
    return focusFirst;
}

void CSettingsDlg::OnOK()
{
    DoDataExchange({m_hWnd, true});
    CDialogWindow::OnOK();
}

} // namespace quillmere
