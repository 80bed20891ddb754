#pragma once

#include <memory>
#include <string>

// Tells when one file is saved, through inotify on the file's directory: a file written and closed under the name,
// and a file renamed to it, as editors that save by writing a new file and renaming it over the old one do. Files
// are watched by name, so it goes on working after the file is replaced.
class CSaveWatch {
public:
    // Null, with reason set, when the directory cannot be watched.
    static std::unique_ptr<CSaveWatch> Open(const std::string& path, std::string& reason);
    ~CSaveWatch();
    CSaveWatch(const CSaveWatch&) = delete;
    CSaveWatch& operator=(const CSaveWatch&) = delete;

    // The descriptor that becomes readable when events arrive, for poll.
    int Descriptor() const { return m_fd; }

    enum class Events { None, Saved, DirectoryGone };
    // Reads every event that has arrived, without waiting, and tells whether the file was saved among them (or the
    // directory went away, after which nothing more comes).
    Events Take();

private:
    CSaveWatch(int fd, std::string name) : m_fd(fd), m_name(std::move(name)) {}
    int m_fd;
    std::string m_name;
};
