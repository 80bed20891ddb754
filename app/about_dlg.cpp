/*
 * Builds the About box from its template; CDialog supplies all behaviour.
 */
#include "app/about_dlg.h"

namespace quillmere {

CAboutDlg::CAboutDlg(QWidget* pParent) : CDialog(AboutDialogTemplate(), pParent) {}

} // namespace quillmere
