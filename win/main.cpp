// quillmere.exe: the dialog, or what the command line asked for in a message box.

#include "platform/ui_language.h"
#include "platform/win32.h"
#include "win/app_title.h"
#include "win/command_line.h"
#include "win/dialog_services.h"
#include "win/quillmere_dlg.h"

#include <commctrl.h>
#include <objbase.h>
#include <shellapi.h>

#include <memory>

namespace quillmere {

namespace {

// The apartment the shell's file dialog and "open" need, for the run of the program.
class CComApartment {
public:
    CComApartment()
        : m_bEntered(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE)))
    {
    }
    // CoUninitialize must pair with a successful CoInitializeEx, so a failed one is not undone.
    ~CComApartment()
    {
        if (m_bEntered) CoUninitialize();
    }
    CComApartment(const CComApartment&) = delete;
    CComApartment& operator=(const CComApartment&) = delete;

private:
    bool m_bEntered;
};

std::vector<std::wstring> Arguments()
{
    int count = 0;
    // The array and its strings are one block, released by a single LocalFree.
    const std::unique_ptr<wchar_t*, decltype(&LocalFree)> argv(CommandLineToArgvW(GetCommandLineW(), &count),
                                                              &LocalFree);
    if (!argv) return {};
    // Skips the program name: a count of 2 gives one argument.
    return {argv.get() + 1, argv.get() + count};
}

std::wstring FullPath(const std::wstring& path)
{
    // With no buffer the call returns the size including the terminator, with one the length
    // without it. For C:\a.txt that is 9, then 8, so the resize drops the terminator.
    const DWORD size = GetFullPathNameW(path.c_str(), 0, nullptr, nullptr);
    if (size == 0) return path;
    std::wstring full(size, L'\0');
    full.resize(GetFullPathNameW(path.c_str(), size, full.data(), nullptr));
    return full;
}

} // namespace

} // namespace quillmere

using namespace quillmere;

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int)
{
    const CommandLine commandLine = ParseCommandLine(Arguments());
    // A message takes the place of the dialog, and its status becomes the exit code.
    if (!commandLine.message.empty()) {
        MessageBoxW(nullptr, commandLine.message.c_str(), ApplicationTitle().c_str(),
                    commandLine.status == 0 ? MB_ICONASTERISK : MB_ICONHAND);
        return commandLine.status;
    }
    // Registers the progress bar class, which the dialog needs when it creates its bar.
    const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_STANDARD_CLASSES | ICC_PROGRESS_CLASS};
    InitCommonControlsEx(&controls);
    // Declared before the dialog, so that COM is left only after the dialog is destroyed.
    const CComApartment apartment;
    CSystemServices services;
    CQuillmereDlg dlg(services, UserInterfaceLanguage());
    // Must come before DoModal: the path is only stored here, and OnInitDialog posts the load.
    if (!commandLine.fileToLoad.empty()) dlg.LoadOnStart(Narrow(FullPath(commandLine.fileToLoad)));
    dlg.DoModal();
    return 0;
}
