#include "app/quillmere_dlg.h"

#include "app/app_title.h"
#include "app/dialog_services.h"
#include "app/resources.h"
#include "dialog/resource_ids.h"

#include <QProgressBar>

namespace quillmere {

CQuillmereDlg::CQuillmereDlg(IDialogServices& services, UiLanguage language, QWidget* pParent)
    : CDialog(MainDialogTemplate(), pParent), m_commands(*this, EngineEnv{}, language),
      m_hIcon(LoadIcon(IDR_MAINFRAME)), m_services(services)
{
    m_commands.UseSettings(m_settingsStore.Load());
    setAcceptDrops(true);
    // In the free space of the left column, above "終了".
    m_pExportProgress = new QProgressBar(this);
    m_pExportProgress->setTextVisible(false);
    m_pExportProgress->setGeometry(MapDialogRect(BaseUnits(), QRect(9, 94, 66, 8)));
    m_pExportProgress->hide();
}

void CQuillmereDlg::DoDataExchange(CDataExchange& dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_EXPORT, m_btnExport);
    DDX_Control(dx, IDC_LOAD, m_btnLoad);
    m_options.DoDataExchange(dx);
}

bool CQuillmereDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    InitWindowChrome();
    // Queued, so that its message boxes come up over the dialog once it is shown.
    if (!m_strStartFile.isEmpty())
        QMetaObject::invokeMethod(this, [this] { LoadFile(m_strStartFile); }, Qt::QueuedConnection);
    return true; // the focus goes to the first tab stop, "終了"
}

void CQuillmereDlg::OnCommand(int id)
{
    if (id == IDC_LOAD)
        OnLoad();
    else if (id == IDC_EXPORT)
        OnExport();
    else
        CDialog::OnCommand(id);
}

// Enter outside a push button sends IDOK; the dialog stays open, it ends only by being cancelled.
void CQuillmereDlg::OnOK() {}

int CQuillmereDlg::Message(const QString& text, unsigned style)
{
    return m_services.MessageBox(this, text, ApplicationTitle(), style);
}

} // namespace quillmere
