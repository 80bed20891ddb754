#pragma once

#include "platform/file_system.h"

#include <map>
#include <mutex>
#include <set>
#include <string>

namespace quillmere {

// Files held in memory, for tests: files, directories that refuse writes, files whose writes fail (the disk full
// at that page), and files whose reading or writing runs out of memory. It takes calls on several
// threads at once, as every file system does; the fields are read and written only while no export runs.
class MemoryFileSystem : public IFileSystem {
public:
    std::map<std::string, std::string> files;
    std::map<std::string, std::string> unreadable;   // path -> reason given when it is read
    std::map<std::string, std::size_t> failAfter;    // unreadable path -> bytes it gives before the failure
    std::map<std::string, std::string> unwritable;   // directory or file path -> reason given when it is created
    std::map<std::string, std::string> failingWrites; // path -> reason every write to it fails with
    std::map<std::string, std::string> aliases;      // path -> path of the same file (a link)
    std::set<std::string> outOfMemory;               // reading (after failAfter bytes) or writing throws bad_alloc

    std::unique_ptr<IInputFile> OpenRead(const std::string& path, std::string& reason) override;
    std::unique_ptr<IOutputFile> Create(const std::string& path, std::string& reason) override;
    std::optional<CFileId> Identify(const std::string& path) override;

private:
    friend class MemoryOutputFile;
    std::mutex m_mutex; // held by every call
    std::string Resolve(const std::string& path) const;
};

} // namespace quillmere
