#include "platform/save_watch.h"

#include "platform/stop_signal.h"

#include <cerrno>
#include <cstring>
#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

struct CSaveWatch::Watch {
    Watch(int descriptor, std::string fileName) : fd(descriptor), name(std::move(fileName)) {}
    ~Watch() { close(fd); }
    Watch(const Watch&) = delete;
    Watch& operator=(const Watch&) = delete;

    enum class Events { None, Saved, DirectoryGone };
    // Reads every event that has arrived, without waiting.
    Events Take();

    int fd;           // the inotify descriptor, watching the file's directory
    std::string name; // the file's name in it
};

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
    auto watch = std::make_unique<Watch>(fd, name);
    if (inotify_add_watch(fd, dir.c_str(), IN_CLOSE_WRITE | IN_MOVED_TO | IN_DELETE_SELF | IN_MOVE_SELF |
                                               IN_ONLYDIR) < 0) {
        reason = std::strerror(errno);
        return nullptr;
    }
    return std::unique_ptr<CSaveWatch>(new CSaveWatch(std::move(watch)));
}

CSaveWatch::CSaveWatch(std::unique_ptr<Watch> watch) : m_watch(std::move(watch)) {}

CSaveWatch::~CSaveWatch() = default;

CSaveWatch::Watch::Events CSaveWatch::Watch::Take()
{
    Events found = Events::None;
    alignas(inotify_event) char buffer[16 * (sizeof(inotify_event) + NAME_MAX + 1)];
    for (;;) {
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return found;
        for (ssize_t at = 0; at < n;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            if (event->mask & (IN_DELETE_SELF | IN_MOVE_SELF | IN_IGNORED)) return Events::DirectoryGone;
            if (event->len > 0 && name == event->name) found = Events::Saved;
        }
    }
}

CSaveWatch::Wake CSaveWatch::WaitForSave(const CStopSignal& stop)
{
    for (;;) {
        pollfd fds[2] = {{m_watch->fd, POLLIN, 0}, {static_cast<int>(stop.WaitHandle()), POLLIN, 0}};
        if (poll(fds, 2, -1) < 0) {
            if (errno == EINTR) continue;
            return Wake::Lost;
        }
        if (fds[1].revents != 0) return Wake::Stopped;
        switch (m_watch->Take()) {
        case Watch::Events::Saved: return Wake::Saved;
        case Watch::Events::DirectoryGone: return Wake::Lost;
        case Watch::Events::None: break;
        }
    }
}
