// The main dialog's side of the Load and Export commands (dialog/dialog_commands.h): the buttons call them, and they
// reach the desktop through the dialog's services.

#include "app/dialog_services.h"
#include "app/quillmere_dlg.h"
#include "dialog/message_style.h"

#include <QCloseEvent>
#include <QFile>
#include <QUrl>

namespace quillmere {

void CQuillmereDlg::OnLoad()
{
    m_commands.OnLoad();
}

void CQuillmereDlg::LoadFile(const QString& path)
{
    // The commands take paths as bytes in the file system's encoding, the same form that
    // ChooseFile returns.
    m_commands.LoadFile(QFile::encodeName(path).toStdString());
}

void CQuillmereDlg::OnExport()
{
    // Reads the controls into m_options first: OptionsForExport() converts m_options, not the
    // controls, and would otherwise miss edits made since the last exchange.
    UpdateData(true);
    m_commands.OnExport(OptionsForExport());
}

std::optional<std::string> CQuillmereDlg::ChooseFile(const std::string& label, const std::string&,
                                                     const std::string& folder)
{
    // Qt reads the pattern from the label's parentheses.
    const std::optional<QString> path = m_services.GetOpenFileName(
        this, QString::fromUtf8(label), QFile::decodeName(QByteArray::fromStdString(folder)));
    if (!path) return std::nullopt;
    return QFile::encodeName(*path).toStdString();
}

MessageAnswer CQuillmereDlg::ShowMessage(const std::string& text, MessageIcon icon, MessageButtons buttons)
{
    const int pressed = Message(QString::fromUtf8(text), MessageStyleOf(icon, buttons));
    // A box with only an OK button has one possible answer, so the result is not looked at.
    if (buttons == MessageButtons::Ok) return MessageAnswer::Ok;
    // Any result other than IDYES counts as No.
    return pressed == IDYES ? MessageAnswer::Yes : MessageAnswer::No;
}

std::optional<std::string> CQuillmereDlg::OpenInBrowser(const std::string& path)
{
    return m_services.OpenUrl(QUrl::fromLocalFile(QFile::decodeName(QByteArray::fromStdString(path))));
}

void CQuillmereDlg::RememberSettings(const DialogSettings& settings)
{
    m_settingsStore.Save(settings);
}

void CQuillmereDlg::SetCaption(const std::string& caption)
{
    setWindowTitle(QString::fromUtf8(caption));
}

void CQuillmereDlg::ShowLoadedOptions(const std::string& styleSheet)
{
    m_options.styleSheet = styleSheet;
    // Copies m_options to the controls, so the new style sheet has to be in place before this
    // call.
    UpdateData(false);
}

void CQuillmereDlg::EnableExport()
{
    m_btnExport.EnableWindow(true);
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
    // The delay counts from here, as constructing the object starts its clock.
    m_progress.emplace(*m_pExportProgress, m_progressDelay);
}

void CQuillmereDlg::ExportProgress(std::size_t written, std::size_t total)
{
    if (m_progress) m_progress->Update(written, total);
}

void CQuillmereDlg::EndExport()
{
    // Destroying the object hides the bar, and closeEvent stops refusing to close.
    m_progress.reset();
}

void CQuillmereDlg::closeEvent(QCloseEvent* event)
{
    // m_progress is set from BeginExport to EndExport, so closing is refused even while the bar is
    // still hidden by the delay.
    if (m_progress) {
        event->ignore();
        return;
    }
    CDialog::closeEvent(event);
}

} // namespace quillmere
