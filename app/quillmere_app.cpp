#include "app/quillmere_app.h"

#include "app/command_line.h"
#include "app/desktop_services.h"
#include "app/qt_translations.h"
#include "app/quillmere_dlg.h"

#include <QCommandLineParser>
#include <QFileInfo>

#include <cstdio>

CQuillmereApp::CQuillmereApp(int& argc, char** argv) : QApplication(argc, argv)
{
    setApplicationVersion(QStringLiteral(QUILLMERE_VERSION));
    // Lets the desktop match the window to its desktop entry and icon.
    setDesktopFileName(QStringLiteral("quillmere"));
    if (LoadQtTranslations(m_qtTranslator, QLocale())) installTranslator(&m_qtTranslator);

    QCommandLineParser parser;
    DescribeCommandLine(parser);
    parser.process(arguments());
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1) {
        std::fputs(qPrintable(QStringLiteral("%1: one FILE at most\n").arg(applicationName())), stderr);
        parser.showHelp(2);
    }
    if (!files.isEmpty()) m_strFileToLoad = QFileInfo(files.front()).absoluteFilePath();
}

bool CQuillmereApp::InitInstance()
{
    CDesktopServices services;
    RunMainDialog(services);
    return false;
}

void CQuillmereApp::RunMainDialog(IDialogServices& services) const
{
    CQuillmereDlg dlg(services);
    if (!m_strFileToLoad.isEmpty()) dlg.LoadOnStart(m_strFileToLoad);
    dlg.DoModal();
}
