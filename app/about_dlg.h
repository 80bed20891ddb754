#pragma once

#include "app/dialog.h"

namespace quillmere {

// The About box: the icon, the version and OK.
class CAboutDlg : public CDialog {
    Q_OBJECT

public:
    explicit CAboutDlg(QWidget* pParent = nullptr);
};

} // namespace quillmere
