#include "cli/inotify.h"

#include <cerrno>
#include <cstring>
#include <sys/inotify.h>
#include <unistd.h>

std::unique_ptr<CSaveWatch> CSaveWatch::Open(const std::string& path, std::string& reason)
{
    const std::size_t slash = path.rfind('/');
    const std::string dir = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    const int fd = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (fd < 0) {
        reason = std::strerror(errno);
        return nullptr;
    }
    if (inotify_add_watch(fd, dir.c_str(), IN_CLOSE_WRITE | IN_MOVED_TO | IN_DELETE_SELF | IN_MOVE_SELF |
                                               IN_ONLYDIR) < 0) {
        reason = std::strerror(errno);
        close(fd);
        return nullptr;
    }
    return std::unique_ptr<CSaveWatch>(new CSaveWatch(fd, name));
}

CSaveWatch::~CSaveWatch()
{
    close(m_fd);
}

CSaveWatch::Events CSaveWatch::Take()
{
    Events found = Events::None;
    alignas(inotify_event) char buffer[16 * (sizeof(inotify_event) + NAME_MAX + 1)];
    for (;;) {
        const ssize_t n = read(m_fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return found;
        for (ssize_t at = 0; at < n;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            if (event->mask & (IN_DELETE_SELF | IN_MOVE_SELF | IN_IGNORED)) return Events::DirectoryGone;
            if (event->len > 0 && m_name == event->name) found = Events::Saved;
        }
    }
}
