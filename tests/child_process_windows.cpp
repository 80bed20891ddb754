/*
 * Starts a child program on Windows and learns that it is ready through a named event, whose name
 * reaches the child in its environment. The event must exist before the process does, because the
 * child opens it by name and sets it. The parent then waits on the event and the process together,
 * and later uses the process handle to kill the child or collect its exit code.
 */
#include "tests/child_process.h"

#include "platform/win32.h"

#include <stdexcept>

struct CChildProcess::Process {
    CHandle process;
    CHandle ready;
};

CChildProcess::CChildProcess(const std::string& program, const std::vector<std::string>& arguments)
    : m_process(std::make_unique<Process>())
{
    const std::wstring readyName = L"Local\\quillmere-test-ready-" + std::to_wstring(GetCurrentProcessId()) + L"-" +
                                   std::to_wstring(reinterpret_cast<std::uintptr_t>(this));
    // Manual reset, so a signal given before the parent starts to wait is not lost.
    m_process->ready = CHandle(CreateEventW(nullptr, TRUE, FALSE, readyName.c_str()));
    // Set in this process because CreateProcessW, given a null environment, passes on a copy of
    // the parent's.
    SetEnvironmentVariableW(L"QUILLMERE_READY", readyName.c_str());
    std::wstring commandLine = L"\"" + Widen(program) + L"\"";
    for (const std::string& argument : arguments) commandLine += L" \"" + Widen(argument) + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started{};
    if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &started))
        throw std::runtime_error("cannot start " + program + ": " + Win32Reason(GetLastError()));
    CloseHandle(started.hThread);
    m_process->process = CHandle(started.hProcess);
}

CChildProcess::~CChildProcess()
{
    if (WaitForSingleObject(m_process->process.Get(), 0) == WAIT_TIMEOUT) Kill();
}

std::int64_t CChildProcess::Id() const
{
    return GetProcessId(m_process->process.Get());
}

bool CChildProcess::WaitUntilReady()
{
    const HANDLE handles[2] = {m_process->ready.Get(), m_process->process.Get()};
    // The lowest signalled index is returned, so a child that signals and ends at once still
    // counts as ready. A timeout, or an end without the signal, gives false.
    return WaitForMultipleObjects(2, handles, FALSE, 30000) == WAIT_OBJECT_0;
}

void CChildProcess::Kill()
{
    TerminateProcess(m_process->process.Get(), 9);
    WaitForSingleObject(m_process->process.Get(), INFINITE);
}

int CChildProcess::Wait()
{
    WaitForSingleObject(m_process->process.Get(), INFINITE);
    DWORD code = 0;
    GetExitCodeProcess(m_process->process.Get(), &code);
    return static_cast<int>(code);
}

void SignalReady()
{
    wchar_t name[256];
    if (GetEnvironmentVariableW(L"QUILLMERE_READY", name, 256) == 0) return;
    const CHandle ready(OpenEventW(EVENT_MODIFY_STATE, FALSE, name));
    if (ready.Valid()) SetEvent(ready.Get());
}

std::string ProgramBesideThisOne(const std::string& name)
{
    std::wstring self(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, self.data(), static_cast<DWORD>(self.size()));
        // A path that does not fit is cut and reported as the full buffer size, so a shorter
        // length means a whole path. The buffer grows from 260 to 520, then 1040.
        if (length < self.size()) {
            self.resize(length);
            break;
        }
        self.resize(self.size() * 2);
    }
    return Narrow(self.substr(0, self.find_last_of(L"\\/") + 1)) + name;
}
