/*
 * Turns a dialog template into live Qt widgets and runs the dialog's life from first show to
 * result. The constructor fixes font, units and size, then creates the controls; m_controls keeps
 * each widget beside its template entry, in template order, for lookup, focus and data exchange.
 * The first show fills the controls from the members through OnInitDialog. Push button clicks
 * arrive at OnCommand, which leads to OnOK or OnCancel, and done() hands their id back to DoModal.
 */
#include "app/dialog.h"

#include "app/data_exchange.h"
#include "app/dialog_font.h"
#include "app/dialog_style.h"
#include "app/group_box.h"
#include "app/resources.h"
#include "dialog/resource_ids.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <stdexcept>

namespace quillmere {

namespace {

// A text of a template in the interface's language: as written, or from the translation installed.
QString TemplateText(const char* text)
{
    return QCoreApplication::translate("DialogTemplate", text);
}

} // namespace

CDialog::CDialog(const DialogTemplate& dialogTemplate, QWidget* pParent)
    : QDialog(pParent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowCloseButtonHint)
{
    setWindowTitle(TemplateText(dialogTemplate.caption));
    // The order matters: the units are measured from the font, and every size is mapped with the
    // units. With cx = 6, a template width of 200 becomes 200 * 6 / 4 = 300 pixels.
    setFont(DialogFont(dialogTemplate));
    m_baseUnits = BaseUnitsOf(font());
    setFixedSize(MapDialogRect(m_baseUnits, QRect(0, 0, dialogTemplate.cx, dialogTemplate.cy)).size());
    CreateControls(dialogTemplate);
}

void CDialog::CreateControls(const DialogTemplate& dialogTemplate)
{
    // Radio buttons check each other out within their group only.
    QButtonGroup* radioGroup = nullptr;
    for (const ControlTemplate& control : dialogTemplate.controls) {
        // A control with the Group style closes the previous radio group; the next radio button
        // then opens a new one, so groups without radio buttons get none.
        if (HasStyle(control, ControlStyle::Group)) radioGroup = nullptr;
        QWidget* widget = CreateControl(control);
        widget->setObjectName(QString::fromUtf8(control.name));
        // An icon has already been placed by CreateControl, at its image's size instead of the
        // template's.
        if (control.kind != ControlKind::Icon)
            widget->setGeometry(MapDialogRect(m_baseUnits, QRect(control.x, control.y, control.cx, control.cy)));
        widget->setEnabled(!HasStyle(control, ControlStyle::Disabled));
        if (widget->focusPolicy() != Qt::NoFocus)
            widget->setFocusPolicy(HasStyle(control, ControlStyle::TabStop) ? Qt::StrongFocus : Qt::ClickFocus);
        if (auto* radio = qobject_cast<QRadioButton*>(widget)) {
            if (radioGroup == nullptr) radioGroup = new QButtonGroup(this);
            radioGroup->addButton(radio);
        }
        // Arrow keys reach the focused control first, so the dialog has to intercept them there.
        widget->installEventFilter(this);
        // The entry points into the template, which must therefore outlive the dialog.
        m_controls.push_back({&control, widget});
    }
    // Made after the controls, so that the dialog deletes it after them.
    auto* style = new CDialogStyle(m_baseUnits.cx / 2);
    // QWidget::setStyle takes no ownership, so the dialog has to own the style.
    style->setParent(this);
    for (const CControl& control : m_controls) control.widget->setStyle(style);
}

QWidget* CDialog::CreateControl(const ControlTemplate& control)
{
    const QString text = TemplateText(control.text);
    switch (control.kind) {
    case ControlKind::PushButton:
    case ControlKind::DefPushButton: {
        auto* button = new QPushButton(text, this);
        // Only the template chooses the default button; focus alone never makes a button the default.
        button->setAutoDefault(false);
        button->setDefault(control.kind == ControlKind::DefPushButton);
        connect(button, &QPushButton::clicked, this, [this, id = control.id] { OnCommand(id); });
        return button;
    }
    case ControlKind::GroupBox: return new CGroupBox(text, this);
    case ControlKind::AutoCheckBox: return new QCheckBox(text, this);
    case ControlKind::Edit: {
        auto* edit = new QLineEdit(text, this);
        edit->setFrame(HasStyle(control, ControlStyle::Border));
        return edit;
    }
    case ControlKind::AutoRadioButton: {
        auto* radio = new QRadioButton(text, this);
        radio->setAutoExclusive(false); // the button group of the template group does it
        return radio;
    }
    case ControlKind::Text: {
        auto* label = new QLabel(text, this);
        label->setTextFormat(Qt::PlainText);
        return label;
    }
    case ControlKind::Icon: {
        auto* label = new QLabel(this);
        const QIcon icon = LoadIcon(control.resource);
        // The first size the icon offers is used, or 32 by 32 when it lists none.
        const QSize size = icon.availableSizes().value(0, QSize(32, 32));
        label->setPixmap(icon.pixmap(size));
        label->setGeometry(QRect(MapDialogRect(m_baseUnits, QRect(control.x, control.y, 0, 0)).topLeft(), size));
        return label;
    }
    }
    throw std::logic_error("dialog template: unknown control kind");
}

int CDialog::DoModal()
{
    return exec();
}

QWidget* CDialog::GetDlgItem(int id) const
{
    for (const CControl& control : m_controls)
        if (control.tmpl->id == id) return control.widget;
    return nullptr;
}

bool CDialog::UpdateData(bool bSaveAndValidate)
{
    // The exchange functions throw on a wrong control id, so the result is true whenever this
    // returns.
    CDataExchange dx(*this, bSaveAndValidate);
    DoDataExchange(dx);
    return true;
}

void CDialog::DoDataExchange(CDataExchange&) {}

bool CDialog::OnInitDialog()
{
    UpdateData(false);
    return true;
}

void CDialog::OnCommand(int id)
{
    if (id == IDOK)
        OnOK();
    else if (id == IDCANCEL)
        OnCancel();
}

void CDialog::OnOK()
{
    // The members are filled before the dialog ends, so DoModal's caller can read them; OnCancel
    // leaves them as they were.
    UpdateData(true);
    done(IDOK);
}

void CDialog::OnCancel()
{
    done(IDCANCEL);
}

// QDialog calls this when the window is closed, so the close button ends with IDCANCEL too.
void CDialog::reject()
{
    OnCancel();
}

void CDialog::showEvent(QShowEvent* event)
{
    // Show events can come again, and a repeated OnInitDialog would overwrite what the user
    // entered with the members' values.
    if (!m_bInitialised) {
        m_bInitialised = true;
        if (OnInitDialog()) {
            for (const CControl& control : m_controls) {
                // The widget's own state is asked, as OnInitDialog may have enabled or disabled
                // controls since the template was read.
                if (HasStyle(*control.tmpl, ControlStyle::TabStop) && control.widget->isEnabled()) {
                    control.widget->setFocus(Qt::OtherFocusReason);
                    break;
                }
            }
        }
    }
    QDialog::showEvent(event);
}

} // namespace quillmere
