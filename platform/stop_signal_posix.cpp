/*
 * Turns SIGINT and SIGTERM into a readable descriptor: Open blocks both signals and then makes a
 * signalfd for them, and the destructor empties it, closes it and lifts the block. Open belongs
 * before other threads start, since the block covers the calling thread and those it starts
 * afterwards.
 */
#include "platform/stop_signal.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <sys/signalfd.h>
#include <unistd.h>

namespace {

sigset_t StopSignals()
{
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGINT);
    sigaddset(&set, SIGTERM);
    return set;
}

} // namespace

std::unique_ptr<CStopSignal> CStopSignal::Open(std::string& reason)
{
    const sigset_t set = StopSignals();
    if (sigprocmask(SIG_BLOCK, &set, nullptr) != 0) {
        reason = std::strerror(errno);
        return nullptr;
    }
    // Non-blocking, so that the destructor's reads end once nothing is waiting.
    const int fd = signalfd(-1, &set, SFD_CLOEXEC | SFD_NONBLOCK);
    if (fd < 0) {
        reason = std::strerror(errno);
        sigprocmask(SIG_UNBLOCK, &set, nullptr);
        return nullptr;
    }
    return std::unique_ptr<CStopSignal>(new CStopSignal(fd));
}

CStopSignal::~CStopSignal()
{
    // A signal still waiting would end the process the moment it is unblocked; it has been seen, so it goes.
    signalfd_siginfo info;
    const int fd = static_cast<int>(m_handle);
    while (read(fd, &info, sizeof info) == static_cast<ssize_t>(sizeof info)) {
    }
    close(fd);
    const sigset_t set = StopSignals();
    sigprocmask(SIG_UNBLOCK, &set, nullptr);
}
