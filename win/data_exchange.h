#pragma once

#include "win/win32_ids.h"

#include <string>

namespace quillmere {

// One run of a dialog's data exchange, in one direction.
struct CDataExchange {
    HWND m_hDialog;
    bool m_bSaveAndValidate; // true: controls to members; false: members to controls
};

// A push button of a dialog, attached to its control by DDX_Control.
class CButton {
public:
    void Attach(HWND hButton) { m_hButton = hButton; }
    bool IsAttached() const { return m_hButton != nullptr; }
    void EnableWindow(bool bEnable);
    bool IsWindowEnabled() const;

private:
    HWND m_hButton = nullptr; // a child of the dialog
};

// Attaches the member to the control the first time; later exchanges leave it alone.
void DDX_Control(const CDataExchange& dx, int id, CButton& button);
// The check state of a check box.
void DDX_Check(const CDataExchange& dx, int id, bool& value);
// The whole text of an edit box, as UTF-8.
void DDX_Text(const CDataExchange& dx, int id, std::string& value);
// The index of the checked radio button among the radio buttons of the group that begins with control id, or -1 when
// none is checked. Other kinds of control inside the group do not count.
void DDX_Radio(const CDataExchange& dx, int id, int& value);

} // namespace quillmere
