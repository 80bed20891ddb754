#include "platform/real_file_system.h"

#include "platform/paths.h"
#include "platform/temporary_names.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>
#include <unordered_map>

namespace quillmere {

namespace {

constexpr const char* kNotRegular = "not a regular file";
constexpr const char* kReadOnly = "read-only, kept as it is";

std::string SystemReason(int err)
{
    return std::strerror(err);
}

CFileId IdOf(const struct stat& st)
{
    return CFileId{static_cast<unsigned long long>(st.st_dev), static_cast<unsigned long long>(st.st_ino)};
}

std::string OpenableDirectory(const std::string& dir)
{
    return dir.empty() ? std::string(".") : dir;
}

// A page being written into the open file fd. Unnamed (temporary empty): the file has no name until Commit links it
// straight under the page's name when no page had that name at Create, else under a temporary name; named: it was
// created under temporary. A file under a temporary name is then renamed over the page.
class DiskOutputFile : public IOutputFile {
public:
    DiskOutputFile(int fd, std::string temporary, std::string path, bool pageExists, CTemporaryNames& names,
                   std::atomic<bool>& linkThroughProc)
        : m_fd(fd), m_temporary(std::move(temporary)), m_path(std::move(path)), m_pageExists(pageExists),
          m_names(names), m_linkThroughProc(linkThroughProc)
    {
    }
    ~DiskOutputFile() override
    {
        if (m_fd >= 0) close(m_fd);
        if (!m_committed && !m_temporary.empty()) unlink(m_temporary.c_str());
    }
    DiskOutputFile(const DiskOutputFile&) = delete;
    DiskOutputFile& operator=(const DiskOutputFile&) = delete;

    bool Write(std::string_view bytes, std::string& reason) override
    {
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
        if (m_temporary.empty()) {
            if (!m_pageExists && LinkUnderPageName(reason)) return true;
            if (!reason.empty() || !LinkUnderTemporaryName(reason)) return false;
        }
        const int fd = m_fd;
        m_fd = -1;
        if (close(fd) != 0 || rename(m_temporary.c_str(), m_path.c_str()) != 0) {
            reason = SystemReason(errno);
            return false;
        }
        m_committed = true;
        return true;
    }

private:
    // Gives the unnamed file the name, which only succeeds while no file has it: through its descriptor where the
    // system allows this process that, else through its entry in /proc/self/fd. A process that may not link
    // through the descriptor is told so with ENOENT, once; its later pages go through /proc at once.
    bool Link(const std::string& name)
    {
        if (!m_linkThroughProc.load(std::memory_order_relaxed)) {
            if (linkat(m_fd, "", AT_FDCWD, name.c_str(), AT_EMPTY_PATH) == 0) return true;
            if (errno != ENOENT && errno != EPERM) return false;
            m_linkThroughProc.store(true, std::memory_order_relaxed);
        }
        const std::string self = "/proc/self/fd/" + std::to_string(m_fd);
        return linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0;
    }

    // Gives the unnamed file the page's name, which only succeeds while no file has that name. False with reason
    // empty when a file of that name has appeared since Create, which is then replaced the usual way.
    bool LinkUnderPageName(std::string& reason)
    {
        if (!Link(m_path)) {
            if (errno != EEXIST) reason = SystemReason(errno);
            return false;
        }
        const int fd = m_fd;
        m_fd = -1;
        if (close(fd) != 0) {
            // The bytes may not all have reached the file: the page is taken away again rather than left short.
            reason = SystemReason(errno);
            unlink(m_path.c_str());
            return false;
        }
        m_committed = true;
        return true;
    }

    bool LinkUnderTemporaryName(std::string& reason)
    {
        const std::string dir = DirectoryOf(m_path);
        for (int attempt = 0; attempt < 100; ++attempt) {
            std::string name = m_names.Next(dir);
            if (Link(name)) {
                m_temporary = std::move(name);
                return true;
            }
            if (errno != EEXIST) break;
        }
        reason = SystemReason(errno);
        return false;
    }

    int m_fd;
    std::string m_temporary;
    std::string m_path;
    bool m_pageExists; // whether a file had the page's name at Create
    CTemporaryNames& m_names;
    std::atomic<bool>& m_linkThroughProc;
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

// What is given as an outline but is no regular file: its first read fails.
class RefusedInputFile : public IInputFile {
public:
    long Read(char*, std::size_t, std::string& reason) override
    {
        reason = kNotRegular;
        return -1;
    }
};

std::optional<CFileId> IdentifyPath(const std::string& path)
{
    struct stat st {};
    if (stat(path.c_str(), &st) != 0) return std::nullopt;
    return IdOf(st);
}

} // namespace

struct CRealFileSystem::State {
    // What looking up a page's name, without following a link, found.
    struct NameLookUp {
        struct stat st {};
        bool exists = false;
        int error = 0; // why the look-up failed
    };
    // What LookUpAhead found for path, taken once, or else a fresh look-up.
    NameLookUp LookUp(const std::string& path);
    static NameLookUp LookUpNow(const std::string& path);
    std::unique_ptr<IOutputFile> CreateAfterLookUp(const std::string& path, const NameLookUp& found,
                                                   std::string& reason);
    // The longest name dir takes, asked of the system once per directory; 0 or less when there is no limit or it
    // cannot be told.
    long NameMax(const std::string& dir);
    // Why a page cannot be written at path in dir, or nothing when it can: the name cannot be made, is a directory,
    // or is an existing page protected from writing.
    std::optional<std::string> RefusalOf(const std::string& path, const std::string& dir, const NameLookUp& found);

    CTemporaryNames m_temporaryNames;
    std::mutex m_aheadMutex;
    std::unordered_map<std::string, NameLookUp> m_ahead; // looked up ahead, not taken yet
    std::mutex m_nameMaxMutex;
    std::map<std::string, long> m_nameMax; // the longest name each directory takes, asked once per directory
    bool m_unnamedTemporaries = false; // whether an unnamed file can be given a name here: /proc/self/fd is there
    std::atomic<bool> m_linkThroughProc{false}; // the system refused to link an unnamed file through its descriptor
};

CRealFileSystem::CRealFileSystem() : m_state(std::make_unique<State>())
{
    struct stat st {};
    m_state->m_unnamedTemporaries = stat("/proc/self/fd", &st) == 0 && S_ISDIR(st.st_mode);
}

CRealFileSystem::~CRealFileSystem() = default;

std::unique_ptr<IInputFile> CRealFileSystem::OpenRead(const std::string& path, std::string& reason)
{
    // A FIFO or a device is refused before it is opened, where opening could wait or have effects; opening without
    // blocking and checking the opened file again covers a file replaced in between.
    struct stat st {};
    if (stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) return std::make_unique<RefusedInputFile>();
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) {
        reason = SystemReason(errno);
        return nullptr;
    }
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        close(fd);
        return std::make_unique<RefusedInputFile>();
    }
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return std::make_unique<DiskInputFile>(fd);
}

void CRealFileSystem::LookUpAhead(const std::vector<std::string>& paths)
{
    std::vector<State::NameLookUp> found;
    found.reserve(paths.size());
    for (const std::string& path : paths) found.push_back(State::LookUpNow(path));
    const std::lock_guard lock(m_state->m_aheadMutex);
    for (std::size_t i = 0; i < paths.size(); ++i) m_state->m_ahead.insert_or_assign(paths[i], found[i]);
}

void CRealFileSystem::ForgetLookUps()
{
    const std::lock_guard lock(m_state->m_aheadMutex);
    m_state->m_ahead.clear();
}

CRealFileSystem::State::NameLookUp CRealFileSystem::State::LookUp(const std::string& path)
{
    {
        const std::lock_guard lock(m_aheadMutex);
        if (auto node = m_ahead.extract(path)) return node.mapped();
    }
    return LookUpNow(path);
}

CRealFileSystem::State::NameLookUp CRealFileSystem::State::LookUpNow(const std::string& path)
{
    NameLookUp found;
    found.exists = lstat(path.c_str(), &found.st) == 0;
    found.error = found.exists ? 0 : errno;
    return found;
}

long CRealFileSystem::State::NameMax(const std::string& dir)
{
    const std::lock_guard lock(m_nameMaxMutex);
    const auto [known, added] = m_nameMax.try_emplace(dir, 0);
    if (added) known->second = pathconf(OpenableDirectory(dir).c_str(), _PC_NAME_MAX);
    return known->second;
}

std::optional<std::size_t> CRealFileSystem::LongestName(const std::string& dir)
{
    const long nameMax = m_state->NameMax(dir);
    if (nameMax <= 0) return std::nullopt;
    return static_cast<std::size_t>(nameMax);
}

std::optional<std::string> CRealFileSystem::State::RefusalOf(const std::string& path, const std::string& dir,
                                                            const NameLookUp& found)
{
    const struct stat& st = found.st;
    if (!found.exists) {
        if (found.error != ENOENT) return SystemReason(found.error);
        const long nameMax = NameMax(dir);
        const std::size_t nameLength = path.size() - dir.size();
        if (nameMax > 0 && nameLength > static_cast<std::size_t>(nameMax))
            return SystemReason(ENAMETOOLONG);
        return std::nullopt;
    }
    if (S_ISDIR(st.st_mode)) return SystemReason(EISDIR);
    if (S_ISREG(st.st_mode)) {
        if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return std::string(kReadOnly);
        if (faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0) return SystemReason(errno);
    }
    return std::nullopt;
}

std::unique_ptr<IOutputFile> CRealFileSystem::Create(const std::string& path, std::string& reason)
{
    return m_state->CreateAfterLookUp(path, m_state->LookUp(path), reason);
}

std::unique_ptr<IOutputFile> CRealFileSystem::CreateKeeping(const std::string& path, const CFileId& kept,
                                                           bool& namesKept, std::string& reason)
{
    // One look-up tells both: a name that no file has is not the kept file's, and a name that is not a symbolic
    // link names the file the look-up found.
    const State::NameLookUp found = m_state->LookUp(path);
    namesKept = found.exists && (S_ISLNK(found.st.st_mode) ? IdentifyPath(path) == kept : IdOf(found.st) == kept);
    if (namesKept) return nullptr;
    return m_state->CreateAfterLookUp(path, found, reason);
}

std::unique_ptr<IOutputFile> CRealFileSystem::State::CreateAfterLookUp(const std::string& path,
                                                                      const NameLookUp& found, std::string& reason)
{
    const std::string dir = DirectoryOf(path);
    const bool exists = found.exists;
    if (auto refusal = RefusalOf(path, dir, found)) {
        reason = std::move(*refusal);
        return nullptr;
    }
    // Created with the mode a plain create gives, so the finished page has the permissions the user's umask asks for.
    if (m_unnamedTemporaries) {
        const int fd = open(OpenableDirectory(dir).c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
        if (fd >= 0) {
            // A page that is linked straight under its name takes no temporary name, so the directory is cleared
            // of stale temporary files here.
            m_temporaryNames.Sweep(dir);
            return std::make_unique<DiskOutputFile>(fd, std::string(), path, exists, m_temporaryNames,
                                                    m_linkThroughProc);
        }
        // A file system without unnamed files says so in one of these ways; every other error is the page's.
        if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) {
            reason = SystemReason(errno);
            return nullptr;
        }
    }
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string temporary = m_temporaryNames.Next(dir);
        const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0)
            return std::make_unique<DiskOutputFile>(fd, std::move(temporary), path, exists, m_temporaryNames,
                                                    m_linkThroughProc);
        if (errno != EEXIST) break;
    }
    reason = SystemReason(errno);
    return nullptr;
}

std::optional<CFileId> CRealFileSystem::Identify(const std::string& path)
{
    return IdentifyPath(path);
}

} // namespace quillmere
