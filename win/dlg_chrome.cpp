// The window chrome of the main dialog: its window menu with the About entry, its icons, and the icon it draws
// while minimised.

#include "win/about_dlg.h"
#include "win/quillmere_dlg.h"
#include "win/resource_language.h"
#include "win/settings_dlg.h"

#include <utility>

namespace quillmere {

void CQuillmereDlg::InitWindowChrome()
{
    if (const HMENU systemMenu = GetSystemMenu(m_hWnd, FALSE)) {
        // Each entry after a separator of its own; one without its text is left out, separator and all.
        for (const auto& [text, command] :
             {std::pair{IDS_SETTINGS, IDM_SETTINGS}, std::pair{IDS_ABOUTBOX, IDM_ABOUTBOX}}) {
            const std::wstring entry = LoadStringIn(GetModuleHandleW(nullptr), text, Language());
            if (entry.empty()) continue;
            AppendMenuW(systemMenu, MF_SEPARATOR, 0, nullptr);
            AppendMenuW(systemMenu, MF_STRING, command, entry.c_str());
        }
    }
    SendMessageW(m_hWnd, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(m_hIcon));
    // The small icon from its own image in the icon group, rather than the large one scaled down.
    const HICON smallIcon = static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDR_MAINFRAME),
                                                      IMAGE_ICON, GetSystemMetrics(SM_CXSMICON),
                                                      GetSystemMetrics(SM_CYSMICON), LR_SHARED));
    SendMessageW(m_hWnd, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(smallIcon != nullptr ? smallIcon : m_hIcon));
}

void CQuillmereDlg::OnSysCommand(UINT nID)
{
    if ((nID & 0xFFF0) == IDM_SETTINGS) {
        OnSettings();
        return;
    }
    CAboutDlg dlgAbout(Language());
    dlgAbout.DoModal(m_hWnd);
}

void CQuillmereDlg::OnSettings()
{
    CSettingsDlg dlgSettings(m_commands.Settings(), Language());
    if (dlgSettings.DoModal(m_hWnd) != IDOK) return;
    m_commands.UseSettings(dlgSettings.Settings());
    RememberSettings(dlgSettings.Settings());
}

bool CQuillmereDlg::OnPaintIconic()
{
    if (!IsIconic(m_hWnd)) return false;
    PAINTSTRUCT paint;
    const HDC dc = BeginPaint(m_hWnd, &paint);
    SendMessageW(m_hWnd, WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(dc), 0);
    const int cx = GetSystemMetrics(SM_CXICON);
    const int cy = GetSystemMetrics(SM_CYICON);
    RECT client;
    GetClientRect(m_hWnd, &client);
    // Centred, the odd pixel to the right and below.
    const int x = (client.right - client.left - cx + 1) / 2;
    const int y = (client.bottom - client.top - cy + 1) / 2;
    DrawIcon(dc, x, y, m_hIcon);
    EndPaint(m_hWnd, &paint);
    return true;
}

} // namespace quillmere
