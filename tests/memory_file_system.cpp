/*
 * Serves reads, writes and identity checks from maps in memory, and turns entries in the other
 * maps into failures. Reading follows an alias and gives either the stored bytes or a file that
 * fails part way. Writing gathers bytes in the output file, and only Commit puts them into the
 * map, where later reads find them. The file system and its output files share one mutex.
 */
#include "tests/memory_file_system.h"

#include <cerrno>
#include <cstring>
#include <functional>
#include <memory>
#include <new>
#include <optional>

namespace quillmere {

// Refers back to the file system, which must outlive it. Dropped without Commit, it leaves the
// stored files as they were.
class MemoryOutputFile : public IOutputFile {
public:
    MemoryOutputFile(MemoryFileSystem& fs, std::string path) : m_fs(fs), m_path(std::move(path)) {}

    bool Write(std::string_view bytes, std::string& reason) override
    {
        const std::lock_guard lock(m_fs.m_mutex);
        // This is tested first, so a path listed in both maps throws instead of giving a reason.
        if (m_fs.outOfMemory.count(m_path) != 0) throw std::bad_alloc();
        if (const auto failing = m_fs.failingWrites.find(m_path); failing != m_fs.failingWrites.end()) {
            reason = failing->second;
            return false;
        }
        m_data.append(bytes);
        return true;
    }

    bool Commit(std::string&) override
    {
        const std::lock_guard lock(m_fs.m_mutex);
        m_fs.files[m_path] = std::move(m_data);
        return true;
    }

private:
    MemoryFileSystem& m_fs;
    std::string m_path;
    std::string m_data;
};

// Follows one step only. It takes no lock because its callers already hold the mutex, which cannot
// be locked twice by one thread.
std::string MemoryFileSystem::Resolve(const std::string& path) const
{
    const auto it = aliases.find(path);
    return it == aliases.end() ? path : it->second;
}

namespace {

// A file that opens but fails after giving its first bytes, as a directory or a failing disk does, or runs out of
// memory there (no reason given).
class FailingInputFile : public IInputFile {
public:
    FailingInputFile(std::string_view first, std::optional<std::string> reason)
        : m_first(first), m_reason(std::move(reason))
    {
    }
    long Read(char* buffer, std::size_t size, std::string& reason) override
    {
        // The end of the first bytes is not passed on as an end of file; it leads to the failure
        // below.
        if (const long n = m_first.Read(buffer, size, reason); n > 0) return n;
        if (!m_reason) throw std::bad_alloc();
        reason = *m_reason;
        return -1;
    }

private:
    CMemoryInputFile m_first;
    std::optional<std::string> m_reason;
};

} // namespace

std::unique_ptr<IInputFile> MemoryFileSystem::OpenRead(const std::string& path, std::string& reason)
{
    const std::lock_guard lock(m_mutex);
    const std::string real = Resolve(path);
    const auto bad = unreadable.find(real);
    if (bad != unreadable.end() || outOfMemory.count(real) != 0) {
        // The count comes first because indexing a map with an unknown path would add an empty
        // file.
        const std::string_view bytes = files.count(real) != 0 ? std::string_view(files[real]) : std::string_view();
        const std::size_t given = failAfter.count(real) != 0 ? failAfter[real] : 0;
        // A failAfter larger than the file gives the whole file before the failure.
        return std::make_unique<FailingInputFile>(
            bytes.substr(0, given), bad != unreadable.end() ? std::optional(bad->second) : std::nullopt);
    }
    const auto it = files.find(real);
    if (it == files.end()) {
        reason = std::strerror(ENOENT);
        return nullptr;
    }
    return std::make_unique<CMemoryInputFile>(it->second);
}

std::unique_ptr<IOutputFile> MemoryFileSystem::Create(const std::string& path, std::string& reason)
{
    const std::lock_guard lock(m_mutex);
    const std::size_t slash = path.rfind('/');
    // Keeps the slash: "out/sub/a.html" gives "out/sub/", so an entry for "out/" does not refuse
    // it.
    const std::string dir = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
    for (const std::string& key : {path, dir}) {
        if (const auto it = unwritable.find(key); it != unwritable.end()) {
            reason = it->second;
            return nullptr;
        }
    }
    return std::make_unique<MemoryOutputFile>(*this, path);
}

std::optional<CFileId> MemoryFileSystem::Identify(const std::string& path)
{
    const std::lock_guard lock(m_mutex);
    const std::string real = Resolve(path);
    if (files.count(real) == 0) return std::nullopt;
    // Hashing the resolved path gives an alias and its target the same id.
    return CFileId{0, std::hash<std::string>{}(real)};
}

} // namespace quillmere
