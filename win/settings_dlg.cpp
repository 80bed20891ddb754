#include "win/settings_dlg.h"

namespace quillmere {

namespace {

// The radio buttons of each group, in template order.
constexpr Layout kLayouts[] = {Layout::Frameset, Layout::Modern};
constexpr LinkRule kLinkRules[] = {LinkRule::All, LinkRule::Smart, LinkRule::None};
constexpr EncodingMode kEncodings[] = {EncodingMode::Auto, EncodingMode::Utf8, EncodingMode::Cp932};

template <typename T, std::size_t N>
int RadioIndexOf(const T (&values)[N], T value)
{
    for (std::size_t i = 0; i < N; ++i)
        if (values[i] == value) return static_cast<int>(i);
    return 0;
}

// The value of a checked radio button; none checked (-1) keeps the first.
template <typename T, std::size_t N>
T ValueAt(const T (&values)[N], int index)
{
    return index >= 0 && static_cast<std::size_t>(index) < N ? values[index] : values[0];
}

} // namespace

CSettingsDlg::CSettingsDlg(const DialogSettings& settings)
    : CDialogWindow(IDD_SETTINGS), m_nLayout(RadioIndexOf(kLayouts, settings.layout)),
      m_nLinks(RadioIndexOf(kLinkRules, settings.links)), m_nEncoding(RadioIndexOf(kEncodings, settings.encoding)),
      m_bWriteStyleSheet(settings.writeStyleSheet), m_shown(settings)
{
}

DialogSettings CSettingsDlg::Settings() const
{
    DialogSettings settings = m_shown;
    settings.layout = ValueAt(kLayouts, m_nLayout);
    settings.links = ValueAt(kLinkRules, m_nLinks);
    settings.encoding = ValueAt(kEncodings, m_nEncoding);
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
