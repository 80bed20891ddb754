#pragma once

#include "outline/temporary_names.h"

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>
#include <sys/stat.h>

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

// What tells two names of one file apart from two files: on disk the device and inode numbers.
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

// The disk. Only regular files are read: anything else given as an outline (a directory, a FIFO, a socket, a device)
// opens as an input whose first read fails with "not a regular file", without being read or waited for.
//
// A page is refused at Create, before anything is written, when its name cannot be created (too long, a directory
// of that name, a missing directory) or when it names an existing page that the user may not write or that has no
// write permission for anyone: a page protected that way is kept, never replaced. A page is written into an unnamed
// temporary file in its directory that is given the page's name only when complete: linked straight under it when
// no file has it, else linked under a temporary name and renamed over the page. So a failed or killed export never
// leaves a half-written page, a kill while a page is written leaves nothing behind, and a link planted at the name is
// replaced, never followed. Where the file system has no unnamed temporary files, the page is written under its
// temporary name from the start. Either way the first page this file system creates in a directory first clears it
// of the temporary files of processes that no longer run.
class RealFileSystem : public IFileSystem {
public:
    RealFileSystem();
    std::unique_ptr<IInputFile> OpenRead(const std::string& path, std::string& reason) override;
    std::unique_ptr<IOutputFile> Create(const std::string& path, std::string& reason) override;
    std::optional<CFileId> Identify(const std::string& path) override;
    std::unique_ptr<IOutputFile> CreateKeeping(const std::string& path, const CFileId& kept, bool& namesKept,
                                               std::string& reason) override;
    // On disk, names looked up together, on one thread, cost a fraction of those looked up one by one by several
    // threads between the commits of other pages, which hold the directory meanwhile.
    void LookUpAhead(const std::vector<std::string>& paths) override;
    void ForgetLookUps() override;

private:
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
    // Why a page cannot be written at path in dir, or nothing when it can: the name cannot be made, is a directory,
    // or is an existing page protected from writing.
    std::optional<std::string> RefusalOf(const std::string& path, const std::string& dir, const NameLookUp& found);

    CTemporaryNames m_temporaryNames;
    std::mutex m_aheadMutex;
    std::unordered_map<std::string, NameLookUp> m_ahead; // looked up ahead, not taken yet
    std::mutex m_nameMaxMutex;
    std::map<std::string, long> m_nameMax; // the longest name each directory takes, asked once per directory
    bool m_unnamedTemporaries; // whether an unnamed file can be given a name here: /proc/self/fd is there
    std::atomic<bool> m_linkThroughProc{false}; // the system refused to link an unnamed file through its descriptor
};
