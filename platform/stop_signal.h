#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace quillmere {

// Ctrl+C and the system's request to end (SIGINT and SIGTERM) taken as something to wait on, instead of a handler:
// while it exists, they do not interrupt the process but wait to be seen, so work under way is never cut short.
class CStopSignal {
public:
    // Null, with reason set, when the signals cannot be taken.
    static std::unique_ptr<CStopSignal> Open(std::string& reason);
    ~CStopSignal();
    CStopSignal(const CStopSignal&) = delete;
    CStopSignal& operator=(const CStopSignal&) = delete;

    // What the platform layer's waits sleep on to see a stop come: a descriptor that becomes readable.
    std::intptr_t WaitHandle() const { return m_fd; }

private:
    explicit CStopSignal(int fd) : m_fd(fd) {}
    int m_fd;
};

} // namespace quillmere
