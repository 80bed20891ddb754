// The main dialog as the face of the Load and Export commands (dialog/dialog_face.h): their message boxes, the
// open-file dialog and the browser through the dialog's services, the caption, the Export button, the busy cursor
// and the progress, in Win32.

#include "dialog/message_style.h"
#include "platform/win32.h"
#include "win/app_title.h"
#include "win/dialog_services.h"
#include "win/quillmere_dlg.h"
#include "win/settings_store.h"

namespace quillmere {

namespace {

static_assert(MessageStyleOf(MessageIcon::Stop, MessageButtons::YesNo) == (MB_ICONHAND | MB_YESNO) &&
              MessageStyleOf(MessageIcon::Information, MessageButtons::Ok) == (MB_ICONASTERISK | MB_OK) &&
              MessageStyleOf(MessageIcon::Question, MessageButtons::YesNo) == (MB_ICONQUESTION | MB_YESNO) &&
              MessageStyleOf(MessageIcon::Warning, MessageButtons::Ok) == MB_ICONEXCLAMATION);

} // namespace

std::optional<std::string> CQuillmereDlg::ChooseFile(const std::string& label, const std::string& pattern,
                                                     const std::string& folder)
{
    // One entry of the filter: its label and its pattern, each ending in a zero, and a zero after the last entry.
    const std::wstring filter = Widen(label) + L'\0' + Widen(pattern) + L'\0';
    const std::optional<std::wstring> path = m_services.ChooseOpenFile(m_hWnd, filter, Widen(folder));
    if (!path) return std::nullopt;
    return Narrow(*path);
}

MessageAnswer CQuillmereDlg::ShowMessage(const std::string& text, MessageIcon icon, MessageButtons buttons)
{
    const int pressed =
        m_services.ShowMessageBox(m_hWnd, Widen(text), ApplicationTitle(), MessageStyleOf(icon, buttons));
    if (buttons == MessageButtons::Ok) return MessageAnswer::Ok;
    return pressed == IDYES ? MessageAnswer::Yes : MessageAnswer::No;
}

std::optional<std::string> CQuillmereDlg::OpenInBrowser(const std::string& path)
{
    return m_services.OpenFile(Widen(path));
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
