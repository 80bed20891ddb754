#pragma once

#include "app/dialog_template.h"
#include "app/dialog_units.h"

#include <QDialog>

#include <vector>

class CDataExchange;

// A dialog built from a template: it creates the controls in template order, routes the clicks of its push buttons
// to OnCommand by control id, and gives the keyboard the dialog behaviour: Enter presses the focused push button or
// else sends IDOK, Esc sends IDCANCEL, and Tab visits only the controls with a tab stop.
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
    void reject() override;

private:
    void CreateControls(const DialogTemplate& dialogTemplate);
    QWidget* CreateControl(const ControlTemplate& control);

    DialogBaseUnits m_baseUnits{};
    std::vector<CControl> m_controls;
    bool m_bInitialised = false;
};
