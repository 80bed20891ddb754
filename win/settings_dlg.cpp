#include "win/settings_dlg.h"

#include "dialog/settings_choices.h"

namespace quillmere {

CSettingsDlg::CSettingsDlg(const DialogSettings& settings)
    : CDialogWindow(IDD_SETTINGS), m_nLayout(RadioIndexOf<Layout>(kLayouts, settings.layout)),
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

void CSettingsDlg::DoDataExchange(const CDataExchange& dx)
{
    DDX_Radio(dx, IDC_LAYOUT_FRAMESET, m_nLayout);
    DDX_Radio(dx, IDC_LINKS_ALL, m_nLinks);
    DDX_Radio(dx, IDC_ENCODING_AUTO, m_nEncoding);
    DDX_Check(dx, IDC_WRITE_STYLESHEET, m_bWriteStyleSheet);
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
