/*
 * Carries out the dialog's requests to the desktop, translating between message box style bits and
 * ids on one side and Qt's enums on the other. Openers still running stay with m_opener between
 * calls.
 */
#include "app/desktop_services.h"

#include "app/wait_cursor.h"
#include "dialog/resource_ids.h"

#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QUrl>

namespace quillmere {

namespace {

QMessageBox::Icon IconOf(unsigned style)
{
    // The mask drops the button bits that share the style word, so only the icon choice is
    // compared.
    switch (style & MB_ICONMASK) {
    case MB_ICONHAND: return QMessageBox::Critical;
    case MB_ICONQUESTION: return QMessageBox::Question;
    case MB_ICONEXCLAMATION: return QMessageBox::Warning;
    case MB_ICONASTERISK: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

} // namespace

std::optional<QString> CDesktopServices::GetOpenFileName(QWidget* owner, const QString& filter, const QString& folder)
{
    const QString path = QFileDialog::getOpenFileName(owner, QString(), folder, filter);
    if (path.isEmpty()) return std::nullopt;
    return path;
}

int CDesktopServices::MessageBox(QWidget* owner, const QString& text, const QString& caption, unsigned style)
{
    const bool yesNo = (style & MB_TYPEMASK) == MB_YESNO;
    QMessageBox box(IconOf(style), caption, text, yesNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok,
                    owner);
    box.setTextFormat(Qt::PlainText);
    const int pressed = box.exec();
    // An OK box gives IDOK however it was closed; a Yes/No box gives IDNO for anything but Yes.
    if (!yesNo) return IDOK;
    return pressed == QMessageBox::Yes ? IDYES : IDNO;
}

std::optional<std::string> CDesktopServices::OpenUrl(const QUrl& url)
{
    const CWaitCursor wait;
    // A local file goes as a plain path in the file system's encoding, other URLs percent-encoded.
    return m_opener.Open(url.isLocalFile() ? QFile::encodeName(url.toLocalFile()) : url.toEncoded());
}

} // namespace quillmere
