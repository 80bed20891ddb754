#include "win/data_exchange.h"

#include "platform/win32.h"

#include <stdexcept>
#include <vector>

namespace quillmere {

namespace {

// The exchanges name controls that the template defines; a wrong id is a fault in the program, not in its input.
HWND Control(const CDataExchange& dx, int id)
{
    const HWND control = GetDlgItem(dx.m_hDialog, id);
    if (control == nullptr) throw std::logic_error("dialog data exchange: no control " + std::to_string(id));
    return control;
}

// As the dialog manager tells them apart.
bool IsRadioButton(HWND control)
{
    return (SendMessageW(control, WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON) != 0;
}

// The radio buttons of the group that begins with control id, in template order: the child windows are in it.
std::vector<HWND> RadioGroup(const CDataExchange& dx, int id)
{
    std::vector<HWND> group;
    HWND control = Control(dx, id);
    do {
        if (IsRadioButton(control)) group.push_back(control);
        control = GetWindow(control, GW_HWNDNEXT);
    } while (control != nullptr && (GetWindowLongPtrW(control, GWL_STYLE) & WS_GROUP) == 0);
    return group;
}

} // namespace

void CButton::EnableWindow(bool bEnable)
{
    if (m_hButton != nullptr) ::EnableWindow(m_hButton, bEnable ? TRUE : FALSE);
}

bool CButton::IsWindowEnabled() const
{
    return m_hButton != nullptr && ::IsWindowEnabled(m_hButton) != FALSE;
}

void DDX_Control(const CDataExchange& dx, int id, CButton& button)
{
    if (!button.IsAttached()) button.Attach(Control(dx, id));
}

void DDX_Check(const CDataExchange& dx, int id, bool& value)
{
    const HWND box = Control(dx, id);
    if (dx.m_bSaveAndValidate)
        value = SendMessageW(box, BM_GETCHECK, 0, 0) == BST_CHECKED;
    else
        SendMessageW(box, BM_SETCHECK, value ? BST_CHECKED : BST_UNCHECKED, 0);
}

void DDX_Text(const CDataExchange& dx, int id, std::string& value)
{
    const HWND edit = Control(dx, id);
    if (!dx.m_bSaveAndValidate) {
        SetWindowTextW(edit, Widen(value).c_str());
        return;
    }
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(edit)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(edit, text.data(), static_cast<int>(text.size()))));
    value = Narrow(text);
}

void DDX_Radio(const CDataExchange& dx, int id, int& value)
{
    const std::vector<HWND> group = RadioGroup(dx, id);
    if (dx.m_bSaveAndValidate) {
        value = -1;
        for (std::size_t i = 0; i < group.size(); ++i)
            if (SendMessageW(group[i], BM_GETCHECK, 0, 0) == BST_CHECKED) value = static_cast<int>(i);
        return;
    }
    for (std::size_t i = 0; i < group.size(); ++i)
        SendMessageW(group[i], BM_SETCHECK, static_cast<int>(i) == value ? BST_CHECKED : BST_UNCHECKED, 0);
}

} // namespace quillmere
