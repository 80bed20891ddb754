#pragma once

#include <memory>
#include <string>

// Ctrl+C (SIGINT) and SIGTERM as a descriptor to poll, instead of a handler: while it exists the signals are
// blocked for the process's threads and wait in a signalfd, so work under way is never interrupted half-done.
class CStopSignal {
public:
    // Null, with reason set, when the signals cannot be taken.
    static std::unique_ptr<CStopSignal> Open(std::string& reason);
    ~CStopSignal();
    CStopSignal(const CStopSignal&) = delete;
    CStopSignal& operator=(const CStopSignal&) = delete;

    int Descriptor() const { return m_fd; }

private:
    explicit CStopSignal(int fd) : m_fd(fd) {}
    int m_fd;
};
