#include "cli/inotify.h"

#include <cerrno>
#include <cstring>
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

std::unique_ptr<CSaveWatch> CSaveWatch::Open(const std::string& path, std::string& reason)
{
    const int fd = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (fd < 0) {
        reason = std::strerror(errno);
        return nullptr;
    }
    std::unique_ptr<CSaveWatch> watch(new CSaveWatch(fd, path));
    if (!watch->Follow(reason)) return nullptr;
    return watch;
}

CSaveWatch::~CSaveWatch()
{
    close(m_fd);
}

bool CSaveWatch::Follow(std::string& reason)
{
    std::map<int, Watched> watched;
    std::string path = m_path;
    for (int hop = 0; hop <= kMostLinks && !path.empty(); ++hop) {
        const Place place = PlaceOf(path);
        const int wd = inotify_add_watch(m_fd, place.dir.c_str(), kEvents);
        if (wd < 0 && hop == 0) {
            reason = std::strerror(errno);
            return false;
        }
        if (hop == 0) m_own = wd;
        // A link whose directory is missing leads nowhere to watch; its own directory still shows it replaced.
        if (wd < 0) break;
        Watched& dir = watched[wd];
        dir.dir = place.dir;
        dir.names.insert(place.name);
        path = LinkTarget(path);
    }
    for (const auto& [wd, dir] : m_watched)
        if (!watched.contains(wd)) inotify_rm_watch(m_fd, wd);
    m_watched = std::move(watched);
    return true;
}

CSaveWatch::Events CSaveWatch::Take()
{
    Events found = Events::None;
    bool follow = false;
    alignas(inotify_event) char buffer[16 * (sizeof(inotify_event) + NAME_MAX + 1)];
    for (;;) {
        const ssize_t n = read(m_fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        for (ssize_t at = 0; at < n;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            const bool gone = event->mask & (IN_DELETE_SELF | IN_MOVE_SELF | IN_IGNORED);
            if (gone && event->wd == m_own) return Events::DirectoryGone;
            // Events of a directory no longer watched are left over from before the links changed.
            const auto watched = m_watched.find(event->wd);
            if (watched == m_watched.end()) continue;
            if (gone) {
                follow = true;
                continue;
            }
            const Watched& dir = watched->second;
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
