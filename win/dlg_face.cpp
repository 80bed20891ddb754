// The main dialog as the face of the Load and Export commands (dialog/dialog_face.h): their message boxes, the
// open-file dialog, the browser, the caption, the Export button, the busy cursor and the progress, in Win32.

#include "dialog/message_style.h"
#include "platform/win32.h"
#include "win/app_title.h"
#include "win/quillmere_dlg.h"
#include "win/settings_store.h"

#include <commdlg.h>
#include <shellapi.h>

namespace quillmere {

namespace {

static_assert(MessageStyleOf(MessageIcon::Stop, MessageButtons::YesNo) == (MB_ICONHAND | MB_YESNO) &&
              MessageStyleOf(MessageIcon::Information, MessageButtons::Ok) == (MB_ICONASTERISK | MB_OK) &&
              MessageStyleOf(MessageIcon::Question, MessageButtons::YesNo) == (MB_ICONQUESTION | MB_YESNO) &&
              MessageStyleOf(MessageIcon::Warning, MessageButtons::Ok) == MB_ICONEXCLAMATION);

// The longest path the open-file dialog gives back, in UTF-16 units.
constexpr DWORD kLongestPath = 32768;

} // namespace

std::optional<std::string> CQuillmereDlg::ChooseFile(const std::string& label, const std::string& pattern,
                                                     const std::string& folder)
{
    // One entry of the filter: its label and its pattern, each ending in a zero, and a zero after the last entry.
    std::wstring filter = Widen(label) + L'\0' + Widen(pattern) + L'\0';
    std::wstring path(kLongestPath, L'\0');
    const std::wstring initialFolder = Widen(folder);
    OPENFILENAMEW dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = m_hWnd;
    dialog.lpstrFilter = filter.c_str();
    dialog.lpstrFile = path.data();
    dialog.nMaxFile = kLongestPath;
    dialog.lpstrInitialDir = initialFolder.empty() ? nullptr : initialFolder.c_str();
    dialog.Flags = OFN_EXPLORER | OFN_HIDEREADONLY | OFN_FILEMUSTEXIST;
    if (!GetOpenFileNameW(&dialog)) return std::nullopt;
    path.resize(path.find(L'\0'));
    return Narrow(path);
}

MessageAnswer CQuillmereDlg::ShowMessage(const std::string& text, MessageIcon icon, MessageButtons buttons)
{
    const int pressed = MessageBoxW(m_hWnd, Widen(text).c_str(), ApplicationTitle().c_str(), MessageStyleOf(icon, buttons));
    if (buttons == MessageButtons::Ok) return MessageAnswer::Ok;
    return pressed == IDYES ? MessageAnswer::Yes : MessageAnswer::No;
}

std::optional<std::string> CQuillmereDlg::OpenInBrowser(const std::string& path)
{
    const std::wstring page = Widen(path);
    const std::wstring directory = page.substr(0, page.find_last_of(L"\\/") + 1);
    SHELLEXECUTEINFOW open{};
    open.cbSize = sizeof open;
    // Failures come back here, to be reported in the dialog's own words, not in a box of the shell's.
    open.fMask = SEE_MASK_NOASYNC | SEE_MASK_FLAG_NO_UI;
    open.lpVerb = L"open";
    open.lpFile = page.c_str();
    open.lpDirectory = directory.empty() ? nullptr : directory.c_str();
    open.nShow = SW_SHOWNORMAL;
    if (ShellExecuteExW(&open)) return std::nullopt;
    return Win32Reason(GetLastError());
}

void CQuillmereDlg::SetCaption(const std::string& caption)
{
    SetWindowTextW(m_hWnd, Widen(caption).c_str());
}

void CQuillmereDlg::ShowLoadedOptions(const std::string& styleSheet)
{
    m_options.styleSheet = styleSheet;
    UpdateData(false);
}

void CQuillmereDlg::EnableExport()
{
    m_btnExport.EnableWindow(true);
}

void CQuillmereDlg::RememberSettings(const DialogSettings& settings)
{
    SaveSettings(settings);
}

void CQuillmereDlg::BeginWait()
{
    m_wait.emplace();
}

void CQuillmereDlg::EndWait()
{
    m_wait.reset();
}

void CQuillmereDlg::BeginExport()
{
    m_progress.emplace(m_hExportProgress, m_progressDelay);
}

void CQuillmereDlg::ExportProgress(std::size_t written, std::size_t total)
{
    if (m_progress) m_progress->Update(written, total);
}

void CQuillmereDlg::EndExport()
{
    m_progress.reset();
}

} // namespace quillmere
