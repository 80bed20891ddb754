#pragma once

#include "platform/file_system.h"

#include <mutex>
#include <string>
#include <vector>

namespace quillmere {

// Passes every call on to another file system and remembers the path of every page the converter asked to create,
// so that a fuzz target can check where an export wrote.
class RecordingFileSystem : public IFileSystem {
public:
    explicit RecordingFileSystem(IFileSystem& inner) : m_inner(inner) {}

    std::unique_ptr<IInputFile> OpenRead(const std::string& path, std::string& reason) override;
    std::unique_ptr<IOutputFile> Create(const std::string& path, std::string& reason) override;
    std::optional<CFileId> Identify(const std::string& path) override;

    // Read only while no export runs.
    std::vector<std::string> created;

private:
    IFileSystem& m_inner;
    std::mutex m_mutex; // guards created
};

} // namespace quillmere
