/*
 * Answers through direct calls to getpid, kill and signal.
 */
#include "platform/process.h"

#include <cerrno>
#include <csignal>
#include <sys/types.h>
#include <unistd.h>

namespace quillmere {

std::int64_t ProcessId()
{
    return getpid();
}

bool ProcessRuns(std::int64_t id)
{
    // Signal 0 delivers nothing and only checks the id, so EPERM still means a process is there.
    return kill(static_cast<pid_t>(id), 0) == 0 || errno != ESRCH;
}

void IgnoreFileSizeLimitSignal()
{
    // With the signal ignored, such a write returns EFBIG.
    std::signal(SIGXFSZ, SIG_IGN);
}

} // namespace quillmere
