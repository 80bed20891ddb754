/*
 * Runs the main dialog modally and lets a test act on it from inside its message loop.
 * OnInitDialog posts a private message; when the loop delivers it, OnMessage calls the test's
 * function and then ends the dialog with IDCANCEL, the result Run expects from DoModal. Clicks and
 * drops are sent, not posted, so the dialog has handled each one when the helper returns and the
 * test can check the outcome at once. CDialogFixture surrounds each run with cleared settings and
 * a temporary directory.
 */
#include "tests/win/dialog_fixture.h"

#include "platform/win32.h"
#include "win/settings_store.h"

#include <gtest/gtest.h>

#include <shellapi.h>
#include <shlobj.h>

#include <algorithm>
#include <cstring>
#include <fstream>

namespace quillmere {

namespace {

// Posted once the dialog is up, after what the dialog posts to itself there.
constexpr UINT WM_DRIVE = WM_APP + 100;

} // namespace

CDrivenDialog::CDrivenDialog(IDialogServices& services, UiLanguage language, Drive drive)
    : CQuillmereDlg(services, language), m_drive(std::move(drive))
{
}

bool CDrivenDialog::OnInitDialog()
{
    const bool focusFirst = CQuillmereDlg::OnInitDialog();
    // Posted, not sent: the test's function must wait until initialisation has returned and the
    // modal loop is running.
    PostMessageW(m_hWnd, WM_DRIVE, 0, 0);
    return focusFirst;
}

std::optional<INT_PTR> CDrivenDialog::OnMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message != WM_DRIVE) return CQuillmereDlg::OnMessage(message, wParam, lParam);
    m_drive(*this);
    // A failed ASSERT in the test's function only returns from that function, so the dialog is
    // closed in that case too.
    EndDialog(m_hWnd, IDCANCEL);
    return TRUE;
}

void CDrivenDialog::Click(int id) const
{
    SendMessageW(GetDlgItem(id), BM_CLICK, 0, 0);
}

void CDrivenDialog::Drop(const std::vector<std::wstring>& paths) const
{
    // DROPFILES, then the paths in UTF-16, each ending in a zero, and a zero after the last; the dialog frees it.
    std::size_t units = 1;
    // Counts each path with its zero. Paths of 5 and 7 units need 1 + 6 + 8 = 15 units.
    for (const std::wstring& path : paths) units += path.size() + 1;
    // GHND clears the memory, so the zero after the last path is already there and the loop below
    // does not write it.
    const HGLOBAL drop = GlobalAlloc(GHND, sizeof(DROPFILES) + units * sizeof(wchar_t));
    auto* files = static_cast<DROPFILES*>(GlobalLock(drop));
    files->pFiles = sizeof(DROPFILES);
    files->fWide = TRUE;
    auto* at = reinterpret_cast<wchar_t*>(files + 1);
    for (const std::wstring& path : paths) {
        std::memcpy(at, path.c_str(), (path.size() + 1) * sizeof(wchar_t));
        at += path.size() + 1;
    }
    GlobalUnlock(drop);
    SendMessageW(m_hWnd, WM_DROPFILES, reinterpret_cast<WPARAM>(drop), 0);
}

std::wstring CDrivenDialog::Caption() const
{
    // One unit more than the text, for the terminating zero that GetWindowTextW writes. The resize
    // then cuts the string to the count copied, which leaves that zero out.
    std::wstring text(GetWindowTextLengthW(m_hWnd) + 1, L'\0');
    text.resize(GetWindowTextW(m_hWnd, text.data(), static_cast<int>(text.size())));
    return text;
}

std::wstring CDrivenDialog::ItemText(int id) const
{
    const HWND item = GetDlgItem(id);
    std::wstring text(GetWindowTextLengthW(item) + 1, L'\0');
    text.resize(GetWindowTextW(item, text.data(), static_cast<int>(text.size())));
    return text;
}

std::wstring CDrivenDialog::MenuText(UINT command) const
{
    const HMENU menu = GetSystemMenu(m_hWnd, FALSE);
    wchar_t text[256] = {};
    if (GetMenuStringW(menu, command, text, 256, MF_BYCOMMAND) <= 0) return {};
    return text;
}

CDialogFixture::CDialogFixture()
{
    // The result is ignored because the key does not exist when nothing has been stored.
    RegDeleteTreeW(HKEY_CURRENT_USER, L"Software\\Quillmere");
    // Named after the test, whose name may hold the "/" of a table's instance.
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(test->test_suite_name()) + "." + test->name();
    std::replace(name.begin(), name.end(), '/', '_');
    m_dir = std::filesystem::temp_directory_path() /
            (L"quillmere-" + Widen(name) + L"-" + std::to_wstring(GetCurrentProcessId()));
    // A run that was cut short may have left a directory behind under the same name and process
    // id.
    std::filesystem::remove_all(m_dir);
    std::filesystem::create_directories(m_dir);
}

CDialogFixture::~CDialogFixture()
{
    // The overload with an error code does not throw on a file system error, so a file still in
    // use cannot end the test program from this destructor.
    std::error_code ignored;
    std::filesystem::remove_all(m_dir, ignored);
    RegDeleteTreeW(HKEY_CURRENT_USER, L"Software\\Quillmere");
}

std::wstring CDialogFixture::WriteFile(const std::wstring& name, const std::string& bytes) const
{
    const std::filesystem::path path = (m_dir / name).make_preferred();
    std::filesystem::create_directories(path.parent_path());
    // The stream is a temporary that closes at the end of this statement, so the bytes are written
    // out before the path is returned. Binary mode keeps "\n" from becoming CR LF.
    std::ofstream(path, std::ios::binary) << bytes;
    return path.wstring();
}

void CDialogFixture::Run(UiLanguage language, const CDrivenDialog::Drive& drive)
{
    // Catches a dialog that ends with IDCANCEL before the test's function was called; the result
    // of DoModal alone would not show that.
    bool driven = false;
    CDrivenDialog dlg(m_services, language, [&](CDrivenDialog& up) {
        driven = true;
        drive(up);
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_TRUE(driven) << "the dialog did not come up";
}

std::string ManualOutline()
{
    return ".Manual\nAbout this manual.\n..Install\nCopy it. See Usage.\n..Usage\nRun it.\n";
}

} // namespace quillmere
