#include "win/quillmere_dlg.h"

#include "win/settings_store.h"

#include "platform/win32.h"

#include <commctrl.h>
#include <shellapi.h>

namespace quillmere {

namespace {

// Posted to the dialog to load the file given at start once the dialog is up.
constexpr UINT WM_LOAD_START_FILE = WM_APP + 1;

} // namespace

CQuillmereDlg::CQuillmereDlg(IDialogServices& services, UiLanguage language)
    : CDialogWindow(IDD_MAIN, language), m_commands(*this, EngineEnv{}, language),
      m_hIcon(LoadIconW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDR_MAINFRAME))), m_services(services)
{
    m_commands.UseSettings(LoadSettings());
}

CQuillmereDlg::~CQuillmereDlg() = default;

void CQuillmereDlg::DoDataExchange(const CDataExchange& dx)
{
    DDX_Control(dx, IDC_EXPORT, m_btnExport);
    DDX_Control(dx, IDC_LOAD, m_btnLoad);
    m_options.DoDataExchange(dx);
}

void CQuillmereDlg::UpdateData(bool bSaveAndValidate)
{
    DoDataExchange({m_hWnd, bSaveAndValidate});
}

bool CQuillmereDlg::OnInitDialog()
{
    CDialogWindow::OnInitDialog();
    UpdateData(false);
    InitWindowChrome();
    // In the free space of the left column, above "終了".
    RECT bar{9, 94, 9 + 66, 94 + 8};
    MapDialogRect(m_hWnd, &bar);
    m_hExportProgress = CreateWindowExW(0, PROGRESS_CLASSW, L"", WS_CHILD, bar.left, bar.top, bar.right - bar.left,
                                        bar.bottom - bar.top, m_hWnd, nullptr, GetModuleHandleW(nullptr), nullptr);
    DragAcceptFiles(m_hWnd, TRUE);
    // Posted, so that its message boxes come up over the dialog once it is shown.
    if (!m_strStartFile.empty()) PostMessageW(m_hWnd, WM_LOAD_START_FILE, 0, 0);
    return true; // the focus goes to the first tab stop, "終了"
}

std::optional<INT_PTR> CQuillmereDlg::OnMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_SYSCOMMAND:
        if ((wParam & 0xFFF0) != IDM_ABOUTBOX && (wParam & 0xFFF0) != IDM_SETTINGS) return std::nullopt;
        OnSysCommand(static_cast<UINT>(wParam));
        return TRUE;
    case WM_PAINT:
        if (!OnPaintIconic()) return std::nullopt;
        return TRUE;
    case WM_QUERYDRAGICON: return reinterpret_cast<INT_PTR>(m_hIcon);
    case WM_DROPFILES: OnDropFiles(reinterpret_cast<HDROP>(wParam)); return TRUE;
    case WM_SETCURSOR:
        if (!m_wait) return std::nullopt;
        SetCursor(CWaitCursor::Cursor());
        SetWindowLongPtrW(m_hWnd, DWLP_MSGRESULT, TRUE);
        return TRUE;
    case WM_LOAD_START_FILE: m_commands.LoadFile(m_strStartFile); return TRUE;
    default: return CDialogWindow::OnMessage(message, wParam, lParam);
    }
}

void CQuillmereDlg::OnCommand(int id)
{
    if (id == IDC_LOAD)
        m_commands.OnLoad();
    else if (id == IDC_EXPORT)
        OnExport();
    else
        CDialogWindow::OnCommand(id);
}

void CQuillmereDlg::OnCancel()
{
    if (m_progress) return;
    CDialogWindow::OnCancel();
}

void CQuillmereDlg::OnExport()
{
    UpdateData(true);
    m_commands.OnExport(OptionsForExport());
}

void CQuillmereDlg::OnDropFiles(HDROP hDrop)
{
    // The first of the files dropped is loaded as the Load command would load it.
    std::wstring path(DragQueryFileW(hDrop, 0, nullptr, 0) + 1, L'\0');
    path.resize(DragQueryFileW(hDrop, 0, path.data(), static_cast<UINT>(path.size())));
    DragFinish(hDrop);
    if (!path.empty()) m_commands.LoadFile(Narrow(path));
}

} // namespace quillmere
