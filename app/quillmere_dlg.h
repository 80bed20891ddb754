#pragma once

#include "app/data_exchange.h"
#include "app/dialog.h"
#include "quillmere/converter.h"

#include <QIcon>

#include <chrono>

class IDialogServices;
class QMenu;
class QProgressBar;

// The main dialog: the output options, the Load and Export commands and the one converter of the run.
class CQuillmereDlg : public CDialog {
    Q_OBJECT

public:
    explicit CQuillmereDlg(IDialogServices& services, QWidget* pParent = nullptr);

    COutlineConverter m_converter;
    CButton m_btnExport;
    CButton m_btnLoad;
    bool m_bNoSelfLinks = true;
    std::string m_strStyleSheet; // as shown in the edit box, UTF-8
    bool m_bUseStyleSheet = true;
    int m_nSplitLevel = 1;
    bool m_bNumberItems = false;
    bool m_bAllowTags = true;
    QIcon m_hIcon;
    // How long an export runs before the dialog shows its progress.
    std::chrono::milliseconds m_progressDelay{500};

    void OnLoad();
    // Loads the outline at path (full path) as the Load command does after its file dialog, with the same messages.
    void LoadFile(const QString& path);
    // Has the dialog load path (full path) as soon as it is up.
    void LoadOnStart(const QString& path) { m_strStartFile = path; }
    void OnExport();
    // The options the Export command gives the converter: the members.
    ExportOptions OptionsForExport() const;
    void OnSysCommand(unsigned nID);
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
    // The failures, each as "PATH: reason", under a heading line.
    static QString FailureReport(const char* heading, const std::vector<CFileFailure>& failures);
    void ShowSystemMenu(const QPoint& globalPos);

    IDialogServices& m_services;
    QString m_strStartFile; // loaded once the dialog is up; empty: none
    QProgressBar* m_pExportProgress = nullptr; // owned by the dialog; shown during a long export
    bool m_bExporting = false;
    QMenu* m_pSystemMenu = nullptr; // owned by the dialog
};
