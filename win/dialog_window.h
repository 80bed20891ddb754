#pragma once

#include "platform/ui_language.h"
#include "win/win32_ids.h"

#include <optional>

namespace quillmere {

// A modal dialog made from a dialog template of the program's resources in a language of the interface, whose
// messages go to the virtual members of the object that runs it. The template's font face is used where it is installed; elsewhere the system's
// Japanese face of the same size takes its place (dialog_font.h).
class CDialogWindow {
public:
    CDialogWindow(int templateId, UiLanguage language) : m_templateId(templateId), m_language(language) {}
    virtual ~CDialogWindow() = default;
    CDialogWindow(const CDialogWindow&) = delete;
    CDialogWindow& operator=(const CDialogWindow&) = delete;

    // Runs the dialog, owned by owner (none: a top-level window of its own), until it ends; the id it ended with, or
    // -1 when it could not be made.
    INT_PTR DoModal(HWND owner = nullptr);
    HWND GetSafeHwnd() const { return m_hWnd; }
    HWND GetDlgItem(int id) const { return ::GetDlgItem(m_hWnd, id); }
    // The language of the dialog's texts.
    UiLanguage Language() const { return m_language; }

protected:
    // A message of the dialog: what the dialog procedure returns for it, or none to leave it to the system.
    virtual std::optional<INT_PTR> OnMessage(UINT message, WPARAM wParam, LPARAM lParam);
    // Centres the dialog over its owner, or on the monitor's work area when it has none; true lets the system put
    // the focus on the first control that takes it.
    virtual bool OnInitDialog();
    // A command from a control or the keyboard: IDOK and IDCANCEL go to OnOK and OnCancel.
    virtual void OnCommand(int id);
    virtual void OnOK() { EndDialog(m_hWnd, IDOK); }
    virtual void OnCancel() { EndDialog(m_hWnd, IDCANCEL); }

    HWND m_hWnd = nullptr; // while the dialog runs

private:
    static INT_PTR CALLBACK DialogProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
    void CenterWindow();

    const int m_templateId;
    const UiLanguage m_language;
};

} // namespace quillmere
