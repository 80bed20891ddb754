#include "app/settings_dlg.h"

#include "app/data_exchange.h"
#include "app/resource_ids.h"
#include "dialog/settings_choices.h"

namespace quillmere {

CSettingsDlg::CSettingsDlg(const DialogSettings& settings, QWidget* pParent)
    : CDialog(SettingsDialogTemplate(), pParent), m_nLayout(RadioIndexOf<Layout>(kLayouts, settings.layout)),
      m_nLinks(RadioIndexOf<LinkRule>(kLinkRules, settings.links)), m_nEncoding(RadioIndexOf<EncodingMode>(kEncodings, settings.encoding)),
      m_bWriteStyleSheet(settings.writeStyleSheet), m_shown(settings)
{
}

DialogSettings CSettingsDlg::Settings() const
{
    DialogSettings settings = m_shown;
    settings.layout = ValueAt<Layout>(kLayouts, m_nLayout);
    settings.links = ValueAt<LinkRule>(kLinkRules, m_nLinks);
    settings.encoding = ValueAt<EncodingMode>(kEncodings, m_nEncoding);
    settings.writeStyleSheet = m_bWriteStyleSheet;
    return settings;
}

void CSettingsDlg::DoDataExchange(CDataExchange& dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Radio(dx, IDC_LAYOUT_FRAMESET, m_nLayout);
    DDX_Radio(dx, IDC_LINKS_ALL, m_nLinks);
    DDX_Radio(dx, IDC_ENCODING_AUTO, m_nEncoding);
    DDX_Check(dx, IDC_WRITE_STYLESHEET, m_bWriteStyleSheet);
}

} // namespace quillmere
