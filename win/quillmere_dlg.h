#pragma once

#include "dialog/dialog_commands.h"
#include "dialog/dialog_face.h"
#include "dialog/dialog_options.h"
#include "dialog/export_progress_timing.h"
#include "win/data_exchange.h"
#include "win/dialog_window.h"
#include "win/export_progress.h"
#include "win/wait_cursor.h"

#include <chrono>
#include <optional>
#include <string>

namespace quillmere {

class IDialogServices;

// The main dialog, template 102: the output options, and the Load and Export commands with the one loaded outline
// of the run, to which it is the face.
class CQuillmereDlg : public CDialogWindow, private IDialogFace {
public:
    // The dialogs and the messages of the commands are in language; services must outlive the dialog.
    CQuillmereDlg(IDialogServices& services, UiLanguage language);
    ~CQuillmereDlg() override;

    CDialogCommands m_commands;
    CButton m_btnExport;
    CButton m_btnLoad;
    DialogOptions m_options;
    HICON m_hIcon; // the window icon at the large size; shared, never destroyed
    // How long an export runs before the dialog shows its progress.
    std::chrono::milliseconds m_progressDelay = kExportProgressDelay;

    // Has the dialog load path (full path, UTF-8) as soon as it is up.
    void LoadOnStart(const std::string& path) { m_strStartFile = path; }
    // The options the Export command gives the converter: those of the controls.
    ExportOptions OptionsForExport() const { return m_options.ToExportOptions(); }

protected:
    std::optional<INT_PTR> OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    bool OnInitDialog() override;
    void OnCommand(int id) override;
    // Enter outside a push button sends IDOK; the dialog stays open, it ends only by being cancelled.
    void OnOK() override {}
    // While an export runs (and lets the window repaint), a request to close waits: the dialog stays.
    void OnCancel() override;

private:
    void UpdateData(bool bSaveAndValidate);
    void DoDataExchange(const CDataExchange& dx);
    void OnExport();
    // The window menu's settings and About entries and the window icons.
    void InitWindowChrome();
    void OnSysCommand(UINT nID);
    void OnSettings();
    // Draws the icon in place of the minimised window; false when the window is not minimised.
    bool OnPaintIconic();
    void OnDropFiles(HDROP hDrop);

    // What the commands ask of the dialog.
    std::optional<std::string> ChooseFile(const std::string& label, const std::string& pattern,
                                          const std::string& folder) override;
    MessageAnswer ShowMessage(const std::string& text, MessageIcon icon, MessageButtons buttons) override;
    std::optional<std::string> OpenInBrowser(const std::string& path) override;
    void SetCaption(const std::string& caption) override;
    void ShowLoadedOptions(const std::string& styleSheet) override;
    void EnableExport() override;
    void RememberSettings(const DialogSettings& settings) override;
    void BeginWait() override;
    void EndWait() override;
    void BeginExport() override;
    void ExportProgress(std::size_t written, std::size_t total) override;
    void EndExport() override;

    IDialogServices& m_services;
    std::string m_strStartFile; // loaded once the dialog is up; empty: none
    HWND m_hExportProgress = nullptr; // a child of the dialog; shown during a long export
    std::optional<CExportProgress> m_progress; // while an export runs
    std::optional<CWaitCursor> m_wait; // while a command works
};

} // namespace quillmere
