#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>

// Tells when one file is saved, through inotify on the file's directory: a file written and closed under the name,
// and a file renamed to it, as editors that save by writing a new file and renaming it over the old one do. Files
// are watched by name, so it goes on working after the file is replaced. When the name is a symbolic link, the
// directory and name of every link it leads through and of the file at its end are watched too, so saves made
// through the link are seen; a link replaced, or made anew, under any of those names is followed to its new end.
class CSaveWatch {
public:
    // Null, with reason set, when the file's directory cannot be watched.
    static std::unique_ptr<CSaveWatch> Open(const std::string& path, std::string& reason);
    ~CSaveWatch();
    CSaveWatch(const CSaveWatch&) = delete;
    CSaveWatch& operator=(const CSaveWatch&) = delete;

    // The descriptor that becomes readable when events arrive, for poll.
    int Descriptor() const { return m_fd; }

    enum class Events { None, Saved, DirectoryGone };
    // Reads every event that has arrived, without waiting, and tells whether the file was saved among them (or the
    // file's own directory went away, after which nothing more comes).
    Events Take();

private:
    CSaveWatch(int fd, std::string path) : m_fd(fd), m_path(std::move(path)) {}
    // Watches the directories of the path and of the links it leads through, and no other; false, with reason
    // set, when the path's own directory cannot be watched.
    bool Follow(std::string& reason);

    // A directory watched and the names of the path and its links in it.
    struct Watched {
        std::string dir;
        std::set<std::string> names;
    };

    int m_fd;
    std::string m_path;
    int m_own = -1;                   // the watch of the path's own directory
    std::map<int, Watched> m_watched; // by watch
};
