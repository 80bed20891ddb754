#pragma once

#include "tests/win/fake_services.h"
#include "win/quillmere_dlg.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace quillmere {

// The main dialog, run modally with answering services, driven by a test from inside its own message loop once it
// is up, as the system would deliver a user's clicks and drops; it is closed when the test returns.
class CDrivenDialog : public CQuillmereDlg {
public:
    using Drive = std::function<void(CDrivenDialog&)>;

    CDrivenDialog(IDialogServices& services, UiLanguage language, Drive drive);

    HWND Window() const { return m_hWnd; }
    // Clicks the button, as the mouse does; a disabled button does nothing.
    void Click(int id) const;
    // Drops the files on the dialog, as Explorer does.
    void Drop(const std::vector<std::wstring>& paths) const;
    std::wstring Caption() const;
    std::wstring ItemText(int id) const;
    bool IsEnabled(int id) const { return IsWindowEnabled(GetDlgItem(id)) != FALSE; }
    // The text of a window menu entry; empty when the menu has none.
    std::wstring MenuText(UINT command) const;

protected:
    bool OnInitDialog() override;
    std::optional<INT_PTR> OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    Drive m_drive;
};

// A directory of its own for a test's outlines and pages, removed with everything in it; and the settings reset to
// their defaults, before and after, so that no test sees what another stored.
class CDialogFixture {
public:
    CDialogFixture();
    ~CDialogFixture();
    CDialogFixture(const CDialogFixture&) = delete;
    CDialogFixture& operator=(const CDialogFixture&) = delete;

    // Writes bytes into the directory (subdirectories made as needed); returns the full path.
    std::wstring WriteFile(const std::wstring& name, const std::string& bytes) const;
    std::wstring PathOf(const std::wstring& name) const { return (m_dir / name).make_preferred().wstring(); }
    // Runs the main dialog in language until drive returns.
    void Run(UiLanguage language, const CDrivenDialog::Drive& drive);

    CFakeServices m_services;

private:
    std::filesystem::path m_dir;
};

// The outline most tests load: root heading "Manual" with two sections.
std::string ManualOutline();

} // namespace quillmere
