#pragma once

#include "app/data_exchange.h"
#include "app/dialog.h"
#include "app/export_progress.h"
#include "app/settings_store.h"
#include "app/wait_cursor.h"
#include "dialog/dialog_commands.h"
#include "dialog/dialog_face.h"
#include "dialog/dialog_options.h"
#include "dialog/export_progress_timing.h"

#include <QIcon>

#include <chrono>
#include <optional>
class QMenu;
class QProgressBar;

namespace quillmere {

class IDialogServices;

// The main dialog: the output options, and the Load and Export commands with the one loaded outline of the run, to
// which it is the face.
class CQuillmereDlg : public CDialog, private IDialogFace {
    Q_OBJECT

public:
    // The messages of the commands are in language; the dialog's own texts in the translation installed for it.
    explicit CQuillmereDlg(IDialogServices& services, UiLanguage language = UiLanguage::Japanese,
                           QWidget* pParent = nullptr);

    CDialogCommands m_commands;
    CButton m_btnExport;
    CButton m_btnLoad;
    DialogOptions m_options;
    QIcon m_hIcon;
    // How long an export runs before the dialog shows its progress.
    std::chrono::milliseconds m_progressDelay = kExportProgressDelay;

    void OnLoad();
    // Loads the outline at path (full path) as the Load command does after its file dialog, with the same messages.
    void LoadFile(const QString& path);
    // Has the dialog load path (full path) as soon as it is up.
    void LoadOnStart(const QString& path) { m_strStartFile = path; }
    void OnExport();
    // The options the Export command gives the converter: those of the controls.
    ExportOptions OptionsForExport() const { return m_options.ToExportOptions(); }
    void OnSysCommand(unsigned nID);
    // "設定...": the settings dialog; what it chose is used and stored from then on.
    void OnSettings();
    QMenu* GetSystemMenu() const { return m_pSystemMenu; }

protected:
    void DoDataExchange(CDataExchange& dx) override;
    bool OnInitDialog() override;
    void OnCommand(int id) override;
    void OnOK() override;

    void contextMenuEvent(QContextMenuEvent* event) override;
    // While an export runs (and lets the window repaint), a request to close waits: the dialog stays.
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // The window menu with the About entry, and the window icon.
    void InitWindowChrome();
    int Message(const QString& text, unsigned style);
    void ShowSystemMenu(const QPoint& globalPos);

    // What the commands ask of the dialog.
    std::optional<std::string> ChooseFile(const std::string& label, const std::string& pattern,
                                          const std::string& folder) override;
    void RememberSettings(const DialogSettings& settings) override;
    MessageAnswer ShowMessage(const std::string& text, MessageIcon icon, MessageButtons buttons) override;
    std::optional<std::string> OpenInBrowser(const std::string& path) override;
    void SetCaption(const std::string& caption) override;
    void ShowLoadedOptions(const std::string& styleSheet) override;
    void EnableExport() override;
    void BeginWait() override;
    void EndWait() override;
    void BeginExport() override;
    void ExportProgress(std::size_t written, std::size_t total) override;
    void EndExport() override;

    IDialogServices& m_services;
    CSettingsStore m_settingsStore;
    QString m_strStartFile; // loaded once the dialog is up; empty: none
    QProgressBar* m_pExportProgress = nullptr; // owned by the dialog; shown during a long export
    std::optional<CExportProgress> m_progress; // while an export runs
    std::optional<CWaitCursor> m_wait; // while a command works
    QMenu* m_pSystemMenu = nullptr; // owned by the dialog
};

} // namespace quillmere
