#include "platform/stop_signal.h"

#include "platform/win32.h"

#include <atomic>

namespace {

// The event the console's control handler sets. The handler is called on a thread of the system's with no
// context of its own, so the event it sets is the one thing kept here, for as long as a CStopSignal exists.
std::atomic<HANDLE> g_stopEvent{nullptr};

BOOL WINAPI OnControl(DWORD control)
{
    const HANDLE stop = g_stopEvent.load();
    if (stop == nullptr) return FALSE;
    SetEvent(stop);
    // The system ends the process as soon as the handler returns from these; it is kept waiting instead, until the
    // work under way is done and the process ends itself, or the system's time for it runs out.
    if (control == CTRL_CLOSE_EVENT || control == CTRL_LOGOFF_EVENT || control == CTRL_SHUTDOWN_EVENT)
        Sleep(INFINITE);
    return TRUE;
}

} // namespace

std::unique_ptr<CStopSignal> CStopSignal::Open(std::string& reason)
{
    CHandle stop(CreateEventW(nullptr, TRUE, FALSE, nullptr));
    HANDLE none = nullptr;
    if (!stop.Valid() || !g_stopEvent.compare_exchange_strong(none, stop.Get())) {
        reason = stop.Valid() ? "the stop signals are taken already" : Win32Reason(GetLastError());
        return nullptr;
    }
    if (!SetConsoleCtrlHandler(OnControl, TRUE)) {
        reason = Win32Reason(GetLastError());
        g_stopEvent.store(nullptr);
        return nullptr;
    }
    return std::unique_ptr<CStopSignal>(new CStopSignal(reinterpret_cast<std::intptr_t>(stop.Release())));
}

CStopSignal::~CStopSignal()
{
    SetConsoleCtrlHandler(OnControl, FALSE);
    g_stopEvent.store(nullptr);
    CloseHandle(reinterpret_cast<HANDLE>(m_handle));
}
