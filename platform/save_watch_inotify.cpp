#include "platform/save_watch.h"

#include "platform/stop_signal.h"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <map>
#include <poll.h>
#include <set>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr std::uint32_t kEvents = IN_CLOSE_WRITE | IN_MOVED_TO | IN_CREATE | IN_DELETE_SELF | IN_MOVE_SELF |
                                  IN_ONLYDIR;
// As many links as the system follows in one path.
constexpr int kMostLinks = 40;

struct Place {
    std::string dir;
    std::string name;
};

Place PlaceOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return {".", path};
    return {slash == 0 ? "/" : path.substr(0, slash), path.substr(slash + 1)};
}

// The target of the symbolic link at path as a path of its own, or nothing when path is no link.
std::string LinkTarget(const std::string& path)
{
    struct stat st {};
    if (lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return {};
    std::vector<char> target(static_cast<std::size_t>(st.st_size) + 2);
    const ssize_t n = readlink(path.c_str(), target.data(), target.size());
    if (n <= 0 || static_cast<std::size_t>(n) >= target.size()) return {};
    const std::string text(target.data(), static_cast<std::size_t>(n));
    return text.front() == '/' ? text : PlaceOf(path).dir + "/" + text;
}

bool IsLink(const std::string& path)
{
    struct stat st {};
    return lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

} // namespace

struct CSaveWatch::Watch {
    Watch(int descriptor, std::string watchedPath) : fd(descriptor), path(std::move(watchedPath)) {}
    ~Watch() { close(fd); }
    Watch(const Watch&) = delete;
    Watch& operator=(const Watch&) = delete;

    // Watches the directories of the path and of the links it leads through, and no other; false, with reason
    // set, when the path's own directory cannot be watched.
    bool Follow(std::string& reason);

    enum class Events { None, Saved, DirectoryGone };
    // Reads every event that has arrived, without waiting.
    Events Take();

    // A directory watched and the names of the path and its links in it.
    struct Watched {
        std::string dir;
        std::set<std::string> names;
    };

    int fd;           // the inotify descriptor
    std::string path; // the file as the caller named it
    int own = -1;     // the watch of the path's own directory
    std::map<int, Watched> watched; // by watch
};

std::unique_ptr<CSaveWatch> CSaveWatch::Open(const std::string& path, std::string& reason)
{
    const int fd = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (fd < 0) {
        reason = std::strerror(errno);
        return nullptr;
    }
    auto watch = std::make_unique<Watch>(fd, path);
    if (!watch->Follow(reason)) return nullptr;
    return std::unique_ptr<CSaveWatch>(new CSaveWatch(std::move(watch)));
}

CSaveWatch::CSaveWatch(std::unique_ptr<Watch> watch) : m_watch(std::move(watch)) {}

CSaveWatch::~CSaveWatch() = default;

bool CSaveWatch::Watch::Follow(std::string& reason)
{
    std::map<int, Watched> now;
    std::string at = path;
    for (int hop = 0; hop <= kMostLinks && !at.empty(); ++hop) {
        const Place place = PlaceOf(at);
        const int wd = inotify_add_watch(fd, place.dir.c_str(), kEvents);
        if (wd < 0 && hop == 0) {
            reason = std::strerror(errno);
            return false;
        }
        if (hop == 0) own = wd;
        // A link whose directory is missing leads nowhere to watch; its own directory still shows it replaced.
        if (wd < 0) break;
        Watched& dir = now[wd];
        dir.dir = place.dir;
        dir.names.insert(place.name);
        at = LinkTarget(at);
    }
    for (const auto& [wd, dir] : watched)
        if (!now.contains(wd)) inotify_rm_watch(fd, wd);
    watched = std::move(now);
    return true;
}

CSaveWatch::Watch::Events CSaveWatch::Watch::Take()
{
    Events found = Events::None;
    bool follow = false;
    alignas(inotify_event) char buffer[16 * (sizeof(inotify_event) + NAME_MAX + 1)];
    for (;;) {
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        for (ssize_t at = 0; at < n;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            const bool gone = event->mask & (IN_DELETE_SELF | IN_MOVE_SELF | IN_IGNORED);
            if (gone && event->wd == own) return Events::DirectoryGone;
            // Events of a directory no longer watched are left over from before the links changed.
            const auto entry = watched.find(event->wd);
            if (entry == watched.end()) continue;
            if (gone) {
                follow = true;
                continue;
            }
            const Watched& dir = entry->second;
            if (event->len == 0 || !dir.names.contains(event->name)) continue;
            // A file created under the name is saved once it is closed; a link made under it is there at once.
            if ((event->mask & IN_CREATE) && !IsLink(dir.dir + "/" + event->name)) continue;
            found = Events::Saved;
            follow = true;
        }
    }
    std::string reason;
    if (follow && !Follow(reason)) return Events::DirectoryGone;
    return found;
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
