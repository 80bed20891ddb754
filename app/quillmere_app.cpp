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
    // The whole interface speaks one language: Japanese, with Qt's own texts in Japanese too, or else English, in
    // which Qt needs no translation.
    m_language = UserInterfaceLanguage();
    if (LoadInterfaceTranslation(m_translator, m_language)) installTranslator(&m_translator);
    if (m_language == UiLanguage::Japanese && LoadQtTranslations(m_qtTranslator, QLocale(QLocale::Japanese)))
        installTranslator(&m_qtTranslator);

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
    CQuillmereDlg dlg(services, m_language);
    if (!m_strFileToLoad.isEmpty()) dlg.LoadOnStart(m_strFileToLoad);
    dlg.DoModal();
}
