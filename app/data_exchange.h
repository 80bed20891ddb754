#pragma once

#include <string>
class QPushButton;

namespace quillmere {

class CDialog;

// One run of a dialog's data exchange, in one direction.
class CDataExchange {
public:
    CDataExchange(CDialog& dialog, bool bSaveAndValidate) : m_dialog(dialog), m_bSaveAndValidate(bSaveAndValidate) {}

    CDialog& m_dialog;
    const bool m_bSaveAndValidate; // true: controls to members; false: members to controls
};

// A push button of a dialog, attached to its control by DDX_Control.
class CButton {
public:
    void Attach(QPushButton* button) { m_pButton = button; }
    bool IsAttached() const { return m_pButton != nullptr; }
    void EnableWindow(bool bEnable);
    bool IsWindowEnabled() const;

private:
    QPushButton* m_pButton = nullptr; // owned by the dialog
};

// Attaches the member to the control the first time; later exchanges leave it alone.
void DDX_Control(CDataExchange& dx, int id, CButton& button);
// The check state of a check box.
void DDX_Check(CDataExchange& dx, int id, bool& value);
// The whole text of an edit box, as UTF-8.
void DDX_Text(CDataExchange& dx, int id, std::string& value);
// The index of the checked radio button among the radio buttons of the group that begins with control id, or -1 when
// none is checked. Other kinds of control inside the group do not count.
void DDX_Radio(CDataExchange& dx, int id, int& value);

} // namespace quillmere
