#pragma once

#include "app/dialog_units.h"
#include "dialog/dialog_template.h"

#include <QDialog>

#include <vector>

namespace quillmere {

class CDataExchange;

// A dialog built from a template: it creates the controls in template order, routes the clicks of its push buttons
// to OnCommand by control id, and gives the keyboard the dialog behaviour: Enter presses the focused push button or
// else sends IDOK, Esc sends IDCANCEL, Tab visits only the controls with a tab stop (in a group of radio buttons, the
// checked one), and the arrow keys move within the focused control's group (dialog_keyboard.cpp).
class CDialog : public QDialog {
    Q_OBJECT

public:
    struct CControl {
        const ControlTemplate* tmpl;
        QWidget* widget;
    };

    explicit CDialog(const DialogTemplate& dialogTemplate, QWidget* pParent = nullptr);

    // Runs the dialog modally; returns the id it ended with.
    int DoModal();

    // The first control with this id in template order, or null.
    QWidget* GetDlgItem(int id) const;
    const std::vector<CControl>& Controls() const { return m_controls; }
    const DialogBaseUnits& BaseUnits() const { return m_baseUnits; }

    // FALSE (false): the controls take the members' values; TRUE (true): the members take the controls' values.
    bool UpdateData(bool bSaveAndValidate = true);

protected:
    virtual void DoDataExchange(CDataExchange& dx);
    // Runs once, just before the dialog is first shown. Returning true gives the focus to the first enabled control
    // with a tab stop; returning false leaves the focus where OnInitDialog put it.
    virtual bool OnInitDialog();
    virtual void OnCommand(int id);
    virtual void OnOK();
    virtual void OnCancel();

    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void reject() override;

private:
    void CreateControls(const DialogTemplate& dialogTemplate);
    QWidget* CreateControl(const ControlTemplate& control);

    // The template index of a control's widget, or the number of controls when it is none of them.
    std::size_t IndexOf(const QObject* widget) const;
    // The half-open range of template indexes of the group control index lies in: from the nearest control at or
    // before it that starts a group (or the first control) up to the next control that starts one.
    std::pair<std::size_t, std::size_t> GroupOf(std::size_t index) const;
    // Moves the focus to the previous or next control of the group that can take it, wrapping around, and checks a
    // radio button it lands on.
    void MoveInGroup(std::size_t from, bool previous);

    DialogBaseUnits m_baseUnits{};
    std::vector<CControl> m_controls;
    bool m_bInitialised = false;
};

} // namespace quillmere
