#pragma once

#include <cstdint>
#include <memory>
#include <string>

// Ctrl+C and the system's request to end (SIGINT and SIGTERM; on Windows Ctrl+C, Ctrl+Break and the console being
// closed) taken as something to wait on, instead of a handler: while it exists, they do not interrupt the process but
// wait to be seen, so work under way is never cut short.
class CStopSignal {
public:
    // Null, with reason set, when the signals cannot be taken.
    static std::unique_ptr<CStopSignal> Open(std::string& reason);
    ~CStopSignal();
    CStopSignal(const CStopSignal&) = delete;
    CStopSignal& operator=(const CStopSignal&) = delete;

    // What the platform layer's waits sleep on to see a stop come: a descriptor that becomes readable, on Windows
    // an event that is set.
    std::intptr_t WaitHandle() const { return m_handle; }

private:
    explicit CStopSignal(std::intptr_t handle) : m_handle(handle) {}
    std::intptr_t m_handle;
};
