/*
 * Makes names for temporary files that carry the process id and a running number, and removes
 * those left behind by processes that have ended. Next sweeps a directory on its first use and
 * then builds the name. The record of swept directories and the counter are guarded by one mutex.
 */
#include "outline/temporary_names.h"

#include <cerrno>
#include <charconv>
#include <csignal>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr std::string_view kPrefix = ".qm-";

// The process id in a name ".qm-PID-N", or 0 when the name has another form.
pid_t OwnerOf(std::string_view name)
{
    if (!name.starts_with(kPrefix)) return 0;
    name.remove_prefix(kPrefix.size());
    pid_t pid = 0;
    const auto [afterPid, pidError] = std::from_chars(name.data(), name.data() + name.size(), pid);
    // The id must be positive and followed by a dash: ".qm-12-7" gives 12, while ".qm-12" and
    // ".qm--5-7" give 0.
    if (pidError != std::errc() || pid <= 0 || afterPid == name.data() + name.size() || *afterPid != '-') return 0;
    const char* number = afterPid + 1;
    const char* end = name.data() + name.size();
    unsigned n = 0;
    const auto [afterNumber, numberError] = std::from_chars(number, end, n);
    if (numberError != std::errc() || afterNumber != end) return 0;
    return pid;
}

bool Runs(pid_t pid)
{
    // Signal 0 only tests for the process. A failure such as EPERM still means that it exists, so
    // ESRCH alone counts as ended.
    return kill(pid, 0) == 0 || errno != ESRCH;
}

struct DirCloser {
    void operator()(DIR* d) const { closedir(d); }
};

} // namespace

std::string CTemporaryNames::Next(const std::string& dir)
{
    // Sweep locks m_mutex itself, so it runs before the lock here is taken.
    Sweep(dir);
    const std::lock_guard lock(m_mutex);
    // No separator is added: dir must be empty or end with one.
    return dir + std::string(kPrefix) + std::to_string(getpid()) + "-" + std::to_string(m_next++);
}

void CTemporaryNames::Sweep(const std::string& dir)
{
    const std::lock_guard lock(m_mutex);
    if (m_swept.insert(dir).second) RemoveStaleTemporaries(dir);
}

void RemoveStaleTemporaries(const std::string& dir)
{
    const std::unique_ptr<DIR, DirCloser> d(opendir(dir.empty() ? "." : dir.c_str()));
    if (!d) return;
    const int fd = dirfd(d.get());
    const pid_t self = getpid();
    while (const dirent* entry = readdir(d.get())) {
        const pid_t owner = OwnerOf(entry->d_name);
        if (owner == 0 || owner == self || Runs(owner)) continue;
        // A symbolic link is judged as itself, not by its target, so it is left in place.
        struct stat st {};
        if (fstatat(fd, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode))
            unlinkat(fd, entry->d_name, 0);
    }
}
