/*
 * Connects the settings dialog's template to m_controls, which starts from the given settings and
 * joins the dialog's data exchange.
 */
#include "app/settings_dlg.h"

#include "app/data_exchange.h"

namespace quillmere {

CSettingsDlg::CSettingsDlg(const DialogSettings& settings, QWidget* pParent)
    : CDialog(SettingsDialogTemplate(), pParent), m_controls(settings)
{
}

void CSettingsDlg::DoDataExchange(CDataExchange& dx)
{
    CDialog::DoDataExchange(dx);
    m_controls.DoDataExchange(dx);
}

} // namespace quillmere
