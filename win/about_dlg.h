#pragma once

#include "win/dialog_window.h"

namespace quillmere {

// The About box, template 100: the icon, the version line and OK; OK, Enter, Esc and the close box end it.
class CAboutDlg : public CDialogWindow {
public:
    explicit CAboutDlg(UiLanguage language) : CDialogWindow(IDD_ABOUTBOX, language) {}
};

} // namespace quillmere
