/*
 * Runs a modal dialog from a template in memory and routes its messages to the object that started
 * it. DoModal passes the object as the creation parameter; DialogProc stores it in the window at
 * WM_INITDIALOG and from then on calls OnMessage, which hands initialisation and commands to
 * virtual members. The window handle is held only from WM_INITDIALOG to WM_NCDESTROY.
 */
#include "win/dialog_window.h"

#include "win/dialog_font.h"
#include "win/resource_language.h"

#include <algorithm>
#include <vector>

namespace quillmere {

INT_PTR CDialogWindow::DoModal(HWND owner)
{
    const HINSTANCE module = GetModuleHandleW(nullptr);
    const std::span<const WORD> words = FindResourceIn(module, RT_DIALOG, m_templateId, m_language);
    if (words.empty()) return -1;
    const std::vector<WORD> dialogTemplate = TemplateInDialogFace(words);
    return DialogBoxIndirectParamW(module, reinterpret_cast<const DLGTEMPLATE*>(dialogTemplate.data()), owner,
                                   DialogProc, reinterpret_cast<LPARAM>(this));
}

INT_PTR CALLBACK CDialogWindow::DialogProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_INITDIALOG) {
        auto* dialog = reinterpret_cast<CDialogWindow*>(lParam);
        // Both are stored before OnMessage runs, because OnInitDialog already needs the handle to
        // centre the window.
        SetWindowLongPtrW(hWnd, DWLP_USER, lParam);
        dialog->m_hWnd = hWnd;
    }
    // Messages before WM_INITDIALOG (the font, the size) come before the window knows its object.
    auto* dialog = reinterpret_cast<CDialogWindow*>(GetWindowLongPtrW(hWnd, DWLP_USER));
    if (dialog == nullptr) return FALSE;
    const std::optional<INT_PTR> result = dialog->OnMessage(message, wParam, lParam);
    // Cleared only after OnMessage, so a handler of this last message can still use the handle.
    if (message == WM_NCDESTROY) dialog->m_hWnd = nullptr;
    return result.value_or(FALSE);
}

std::optional<INT_PTR> CDialogWindow::OnMessage(UINT message, WPARAM wParam, LPARAM)
{
    switch (message) {
    case WM_INITDIALOG: return OnInitDialog() ? TRUE : FALSE;
    case WM_COMMAND:
        // The notification code in the high word is dropped, so OnCommand cannot tell a click from
        // a control's other notifications.
        OnCommand(LOWORD(wParam));
        return TRUE;
    default: return std::nullopt;
    }
}

bool CDialogWindow::OnInitDialog()
{
    CenterWindow();
    return true;
}

void CDialogWindow::OnCommand(int id)
{
    if (id == IDOK)
        OnOK();
    else if (id == IDCANCEL)
        OnCancel();
}

void CDialogWindow::CenterWindow()
{
    RECT window{};
    GetWindowRect(m_hWnd, &window);
    const HWND owner = GetWindow(m_hWnd, GW_OWNER);
    RECT area{};
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(owner != nullptr ? owner : m_hWnd, MONITOR_DEFAULTTOPRIMARY), &monitor);
    // A hidden or minimised owner gives no useful place, so the work area of its monitor stands
    // in.
    if (owner != nullptr && IsWindowVisible(owner) && !IsIconic(owner))
        GetWindowRect(owner, &area);
    else
        area = monitor.rcWork;
    const int width = window.right - window.left;
    const int height = window.bottom - window.top;
    // Centred, but kept inside the work area.
    int x = area.left + (area.right - area.left - width) / 2;
    int y = area.top + (area.bottom - area.top - height) / 2;
    // The left and top edges win when the dialog is too large: width 1000 in a work area from 0 to
    // 800 gives min -200, then max 0.
    x = std::max<int>(monitor.rcWork.left, std::min<int>(x, monitor.rcWork.right - width));
    y = std::max<int>(monitor.rcWork.top, std::min<int>(y, monitor.rcWork.bottom - height));
    SetWindowPos(m_hWnd, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

} // namespace quillmere
