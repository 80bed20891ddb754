// The Load and Export commands of the main dialog.

#include "app/dialog_services.h"
#include "app/export_progress.h"
#include "app/quillmere_dlg.h"
#include "app/wait_cursor.h"

#include <QCloseEvent>
#include <QFile>
#include <QScopedValueRollback>
#include <QUrl>

namespace {

QString FromFileSystem(const std::string& path)
{
    return QFile::decodeName(QByteArray::fromStdString(path));
}

} // namespace

QString CQuillmereDlg::FailureReport(const char* heading, const std::vector<CFileFailure>& failures)
{
    QString text = QString::fromUtf8(heading);
    for (const CFileFailure& failure : failures)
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
    const LoadResult loaded = [&] {
        const CWaitCursor wait;
        return m_converter.Load(QFile::encodeName(path).toStdString());
    }();
    if (loaded.status == LoadResult::Status::ReadError) {
        Message(FailureReport("次のファイルを読み込めませんでした。", {*loaded.failure}), MB_ICONHAND | MB_OK);
        return;
    }
    if (!loaded.Loaded()) {
        Message(QStringLiteral("階層付ファイルとして認識出来ませんでした。"), MB_ICONHAND | MB_OK);
        return;
    }

    const OutlineSummary& outline = m_converter.Summary();
    Message(QStringLiteral("読み込みました"), MB_ICONASTERISK | MB_OK);
    setWindowTitle(FromFileSystem(outline.sourcePath));
    m_strStyleSheet = outline.styleSheet;
    // The controls are not read first: what was changed in them since the last Export gives way to the members.
    UpdateData(false);
    m_btnExport.EnableWindow(true);
}

ExportOptions CQuillmereDlg::OptionsForExport() const
{
    ExportOptions options;
    options.useStyleSheet = m_bUseStyleSheet;
    options.noSelfLinks = m_bNoSelfLinks;
    options.styleSheet = m_strStyleSheet;
    options.splitLevel = m_nSplitLevel;
    options.numberItems = m_bNumberItems;
    options.allowTags = m_bAllowTags;
    return options;
}

void CQuillmereDlg::OnExport()
{
    UpdateData(true);
    if (!m_converter.Summary().loaded) return;

    const ExportResult result = [&] {
        const QScopedValueRollback<bool> exporting(m_bExporting, true);
        const CWaitCursor wait;
        CExportProgress progress(*m_pExportProgress, m_progressDelay);
        ExportOptions options = OptionsForExport();
        options.progress = [&progress](std::size_t written, std::size_t total) { progress.Update(written, total); };
        return m_converter.Export(options);
    }();

    if (!result.failures.empty()) {
        Message(FailureReport("次のファイルを書き出せませんでした。", result.failures), MB_ICONEXCLAMATION | MB_OK);
        // A write error ended the export before its last page, and without the frameset page there is nothing to
        // open: either way the question is not asked.
        if (!result.completed || !result.indexWritten) return;
    }
    if (Message(QStringLiteral("生成したファイルを開きますか？"), MB_ICONQUESTION | MB_YESNO) != IDYES) return;
    const QUrl page = QUrl::fromLocalFile(FromFileSystem(result.indexPath));
    if (const std::optional<std::string> reason = m_services.OpenUrl(page))
        Message(FailureReport("次のファイルをブラウザで開けませんでした。", {{result.indexPath, *reason}}),
                MB_ICONEXCLAMATION | MB_OK);
}

void CQuillmereDlg::closeEvent(QCloseEvent* event)
{
    if (m_bExporting) {
        event->ignore();
        return;
    }
    CDialog::closeEvent(event);
}
