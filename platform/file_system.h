#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Where the converter reads outlines and writes pages. The real one works on disk; tests put an in-memory one in
// its place to see exactly what was written and to make writes fail on purpose.
//
// Every file system is safe to use from several threads at once: the pages of an export are created, written and
// committed on the threads of its pool, several at a time, each file on one thread at a time but not always the one
// that created it.

// An outline being read, one block at a time, so that a large file is never held twice in memory.
class IInputFile {
public:
    virtual ~IInputFile() = default;
    // Fills buffer with up to size bytes and returns their count, 0 at the end of the file, or -1 with reason set
    // when the read fails.
    virtual long Read(char* buffer, std::size_t size, std::string& reason) = 0;
};

// Reads bytes held in memory, which must outlive it; the stand-in for a file in tests and benchmarks.
class CMemoryInputFile : public IInputFile {
public:
    explicit CMemoryInputFile(std::string_view bytes) : m_rest(bytes) {}
    long Read(char* buffer, std::size_t size, std::string& reason) override;

private:
    std::string_view m_rest;
};

// A page being written. Nothing is visible under the page's name until Commit succeeds; a file that is destroyed
// without a successful Commit leaves the previous file of that name, if any, untouched.
class IOutputFile {
public:
    virtual ~IOutputFile() = default;
    // Each returns false and sets reason on failure.
    virtual bool Write(std::string_view bytes, std::string& reason) = 0;
    virtual bool Commit(std::string& reason) = 0;
};

// What tells two names of one file apart from two files: on disk the device and inode numbers, on Windows the
// volume's serial number and the file's index on it.
struct CFileId {
    unsigned long long device = 0;
    unsigned long long inode = 0;
    bool operator==(const CFileId&) const = default;
};

class IFileSystem {
public:
    virtual ~IFileSystem() = default;
    // Starts reading path; null with reason set when the file cannot be opened.
    virtual std::unique_ptr<IInputFile> OpenRead(const std::string& path, std::string& reason) = 0;
    // Starts writing path; null with reason set when the file cannot be created.
    virtual std::unique_ptr<IOutputFile> Create(const std::string& path, std::string& reason) = 0;
    // The file that path names, also through links; nothing when there is none.
    virtual std::optional<CFileId> Identify(const std::string& path) = 0;
    // Create, except for a path that names the file kept (also through links): then null with namesKept set, and
    // nothing touched.
    virtual std::unique_ptr<IOutputFile> CreateKeeping(const std::string& path, const CFileId& kept, bool& namesKept,
                                                       std::string& reason)
    {
        namesKept = Identify(path) == kept;
        return namesKept ? nullptr : Create(path, reason);
    }
    // Looks up the paths of pages about to be created, before they are; the next Create or CreateKeeping of each
    // path then takes what was found instead of looking again. ForgetLookUps drops what was found and not taken.
    // Both do nothing unless the file system gains from it.
    virtual void LookUpAhead(const std::vector<std::string>& paths) { (void)paths; }
    virtual void ForgetLookUps() {}
};
