#include "app/quillmere_app.h"

#include "app/desktop_services.h"
#include "app/quillmere_dlg.h"

CQuillmereApp::CQuillmereApp(int& argc, char** argv) : QApplication(argc, argv)
{
    setApplicationVersion(QStringLiteral(QUILLMERE_VERSION));
    // Lets the desktop match the window to its desktop entry and icon.
    setDesktopFileName(QStringLiteral("quillmere"));
}

bool CQuillmereApp::InitInstance()
{
    CDesktopServices services;
    CQuillmereDlg dlg(services);
    dlg.DoModal();
    return false;
}
