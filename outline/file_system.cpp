/*
 * Reads outlines and writes pages through POSIX descriptors, turning errno into the reason text.
 * Create opens a temporary file beside the page, Write fills it, and Commit closes it and renames
 * it over the page's name. Destroying the output without a successful Commit unlinks the temporary
 * file.
 */
#include "outline/file_system.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string SystemReason(int err)
{
    return std::strerror(err);
}

class DiskOutputFile : public IOutputFile {
public:
    DiskOutputFile(int fd, std::string tempPath, std::string path)
        : m_fd(fd), m_tempPath(std::move(tempPath)), m_path(std::move(path))
    {
    }
    ~DiskOutputFile() override
    {
        if (m_fd >= 0) close(m_fd);
        // A failed close or rename also ends here, since only Commit's last step sets m_committed.
        if (!m_committed) unlink(m_tempPath.c_str());
    }
    DiskOutputFile(const DiskOutputFile&) = delete;
    DiskOutputFile& operator=(const DiskOutputFile&) = delete;

    bool Write(std::string_view bytes, std::string& reason) override
    {
        // write may take fewer bytes than asked: of 10 bytes with 4 taken, the last 6 go round
        // again.
        while (!bytes.empty()) {
            const ssize_t n = write(m_fd, bytes.data(), bytes.size());
            if (n < 0) {
                if (errno == EINTR) continue;
                reason = SystemReason(errno);
                return false;
            }
            bytes.remove_prefix(static_cast<std::size_t>(n));
        }
        return true;
    }

    bool Commit(std::string& reason) override
    {
        const int fd = m_fd;
        // Cleared before close, so the destructor cannot close the same number twice, even when
        // close fails.
        m_fd = -1;
        if (close(fd) != 0) {
            reason = SystemReason(errno);
            return false;
        }
        if (rename(m_tempPath.c_str(), m_path.c_str()) != 0) {
            reason = SystemReason(errno);
            return false;
        }
        m_committed = true;
        return true;
    }

private:
    int m_fd;
    std::string m_tempPath;
    std::string m_path;
    bool m_committed = false;
};

class DiskInputFile : public IInputFile {
public:
    explicit DiskInputFile(int fd) : m_fd(fd) {}
    ~DiskInputFile() override { close(m_fd); }
    DiskInputFile(const DiskInputFile&) = delete;
    DiskInputFile& operator=(const DiskInputFile&) = delete;

    long Read(char* buffer, std::size_t size, std::string& reason) override
    {
        for (;;) {
            const ssize_t n = read(m_fd, buffer, size);
            if (n >= 0) return static_cast<long>(n);
            if (errno == EINTR) continue;
            reason = SystemReason(errno);
            return -1;
        }
    }

private:
    int m_fd;
};

} // namespace

long CMemoryInputFile::Read(char* buffer, std::size_t size, std::string&)
{
    // Ten bytes read with size 4 come back as 4, 4, 2, then 0 for the end.
    const std::size_t n = size < m_rest.size() ? size : m_rest.size();
    m_rest.copy(buffer, n);
    m_rest.remove_prefix(n);
    return static_cast<long>(n);
}

std::unique_ptr<IInputFile> RealFileSystem::OpenRead(const std::string& path, std::string& reason)
{
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        reason = SystemReason(errno);
        return nullptr;
    }
    return std::make_unique<DiskInputFile>(fd);
}

std::unique_ptr<IOutputFile> RealFileSystem::Create(const std::string& path, std::string& reason)
{
    const std::size_t slash = path.rfind('/');
    // The slash is kept: "out/a.html" gives "out/", and a bare name gives an empty dir, the
    // current directory. Sharing the page's directory lets rename work within one file system.
    const std::string dir = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
    // The temporary name is short so that it fits wherever the page's own name fits. Created with the mode a plain
    // create gives, so the finished page has the permissions the user's umask asks for.
    std::string temp;
    int fd = -1;
    for (int attempt = 0; fd < 0 && attempt < 100; ++attempt) {
        temp = dir + ".qm-" + std::to_string(getpid()) + "-" + std::to_string(m_nextTemporary++);
        fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        // Only a name already taken is worth trying again with another number.
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) {
        reason = SystemReason(errno);
        return nullptr;
    }
    struct stat st {};
    // rename could not replace a directory, so it is refused before any page bytes are written. No
    // DiskOutputFile owns the temporary file yet, hence the close and unlink here.
    if (lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) {
        close(fd);
        unlink(temp.c_str());
        reason = SystemReason(EISDIR);
        return nullptr;
    }
    return std::make_unique<DiskOutputFile>(fd, std::move(temp), path);
}

std::optional<CFileId> RealFileSystem::Identify(const std::string& path)
{
    struct stat st {};
    // stat follows links, so a link and its target give equal ids; any failure gives nothing.
    if (stat(path.c_str(), &st) != 0) return std::nullopt;
    return CFileId{static_cast<unsigned long long>(st.st_dev), static_cast<unsigned long long>(st.st_ino)};
}
