#include "app/data_exchange.h"

#include "app/dialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <stdexcept>
#include <string>
#include <vector>

namespace quillmere {

namespace {

// The exchanges name controls that the template defines; a wrong id is a fault in the program, not in its input.
template <class Widget>
Widget& Control(const CDataExchange& dx, int id)
{
    auto* widget = qobject_cast<Widget*>(dx.m_dialog.GetDlgItem(id));
    if (widget == nullptr)
        throw std::logic_error("dialog data exchange: no control " + std::to_string(id) + " of the expected kind");
    return *widget;
}

// The radio buttons of the group that begins with control id, in template order.
std::vector<QRadioButton*> RadioGroup(const CDataExchange& dx, int id)
{
    Control<QRadioButton>(dx, id);
    std::vector<QRadioButton*> group;
    bool inGroup = false;
    for (const CDialog::CControl& control : dx.m_dialog.Controls()) {
        if (inGroup && (control.tmpl->style & ControlStyle::Group) != 0) break;
        if (control.tmpl->id == id) inGroup = true;
        if (!inGroup) continue;
        if (auto* radio = qobject_cast<QRadioButton*>(control.widget)) group.push_back(radio);
    }
    return group;
}

} // namespace

void CButton::EnableWindow(bool bEnable)
{
    if (m_pButton != nullptr) m_pButton->setEnabled(bEnable);
}

bool CButton::IsWindowEnabled() const
{
    return m_pButton != nullptr && m_pButton->isEnabled();
}

void DDX_Control(CDataExchange& dx, int id, CButton& button)
{
    if (!button.IsAttached()) button.Attach(&Control<QPushButton>(dx, id));
}

void DDX_Check(CDataExchange& dx, int id, bool& value)
{
    auto& box = Control<QCheckBox>(dx, id);
    if (dx.m_bSaveAndValidate)
        value = box.isChecked();
    else
        box.setChecked(value);
}

void DDX_Text(CDataExchange& dx, int id, std::string& value)
{
    auto& edit = Control<QLineEdit>(dx, id);
    if (dx.m_bSaveAndValidate)
        value = edit.text().toStdString();
    else
        edit.setText(QString::fromStdString(value));
}

void DDX_Radio(CDataExchange& dx, int id, int& value)
{
    const std::vector<QRadioButton*> group = RadioGroup(dx, id);
    if (dx.m_bSaveAndValidate) {
        value = -1;
        for (std::size_t i = 0; i < group.size(); ++i)
            if (group[i]->isChecked()) value = static_cast<int>(i);
        return;
    }
    // An exclusive group keeps one button checked; it has to let go for a value that checks none.
    QButtonGroup* exclusive = group.front()->group();
    if (exclusive != nullptr) exclusive->setExclusive(false);
    for (std::size_t i = 0; i < group.size(); ++i) group[i]->setChecked(static_cast<int>(i) == value);
    if (exclusive != nullptr) exclusive->setExclusive(true);
}

} // namespace quillmere
