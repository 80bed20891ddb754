// The Load and Export commands of the main dialog.

#include "app/dialog_services.h"
#include "app/quillmere_dlg.h"
#include "app/wait_cursor.h"
#include "outline/encoding.h"

#include <QFile>
#include <QUrl>

namespace {

QString FromFileSystem(const std::string& path)
{
    return QFile::decodeName(QByteArray::fromStdString(path));
}

} // namespace

QString CQuillmereDlg::FailureReport(const char* heading) const
{
    QString text = QString::fromUtf8(heading);
    for (const CFileFailure& failure : m_converter.m_failures)
        text += QLatin1Char('\n') + FromFileSystem(failure.path) + QStringLiteral(": ") +
                QString::fromLocal8Bit(failure.reason);
    return text;
}

void CQuillmereDlg::OnLoad()
{
    const std::optional<QString> path = m_services.GetOpenFileName(this, QStringLiteral("text file (*.txt)"));
    if (path) LoadFile(*path);
}

void CQuillmereDlg::LoadFile(const QString& path)
{
    {
        const CWaitCursor wait;
        m_converter.Load(CString(QFile::encodeName(path).toStdString()));
    }
    if (!m_converter.m_failures.empty()) {
        Message(FailureReport("次のファイルを読み込めませんでした。"), MB_ICONHAND | MB_OK);
        return;
    }
    if (m_converter.m_items.empty()) {
        Message(QStringLiteral("階層付ファイルとして認識出来ませんでした。"), MB_ICONHAND | MB_OK);
        return;
    }

    Message(QStringLiteral("読み込みました"), MB_ICONASTERISK | MB_OK);
    setWindowTitle(FromFileSystem(m_converter.m_strSourcePath.str()));
    m_strStyleSheet = CString(CodePageToUtf8(m_converter.m_codePage, m_converter.m_strBaseName) + ".css");
    // The controls are not read first: what was changed in them since the last Export gives way to the members.
    UpdateData(false);
    m_btnExport.EnableWindow(true);
}

void CQuillmereDlg::OnExport()
{
    UpdateData(true);
    if (!m_converter.m_bLoaded) return;

    m_converter.m_bUseStyleSheet = m_bUseStyleSheet;
    m_converter.m_bNoSelfLinks = m_bNoSelfLinks;
    m_converter.m_strStyleSheet = CString(Utf8ToCodePage(m_converter.m_codePage, m_strStyleSheet));
    m_converter.m_nSplitLevel = m_nSplitLevel;
    m_converter.m_bNumberItems = m_bNumberItems;
    m_converter.m_bAllowTags = m_bAllowTags;
    {
        const CWaitCursor wait;
        m_converter.Export();
    }

    if (!m_converter.m_failures.empty()) {
        Message(FailureReport("次のファイルを書き出せませんでした。"), MB_ICONEXCLAMATION | MB_OK);
        // Without the frameset page there is nothing to open.
        if (!m_converter.m_bIndexWritten) return;
    }
    if (Message(QStringLiteral("生成したファイルを開きますか？"), MB_ICONQUESTION | MB_YESNO) == IDYES)
        m_services.OpenUrl(QUrl::fromLocalFile(FromFileSystem(m_converter.PagePath(m_converter.m_strIndexFile))));
}
