#pragma once

#include "platform/file_system.h"

#include <atomic>
#include <cstddef>
#include <map>
#include <string>

namespace quillmere {

// Serves outlines from memory and throws written pages away, counting their bytes, so a benchmark measures the
// engine's own work and not the disk or the page cache. Inputs are added before any export runs.
class DiscardingFileSystem : public IFileSystem {
public:
    // contents must outlive the file system.
    void AddInput(const std::string& path, const std::string& contents) { m_inputs[path] = &contents; }
    std::size_t BytesWritten() const { return m_bytesWritten.load(); }

    std::unique_ptr<IInputFile> OpenRead(const std::string& path, std::string& reason) override;
    std::unique_ptr<IOutputFile> Create(const std::string& path, std::string& reason) override;
    std::optional<CFileId> Identify(const std::string& path) override;

private:
    std::map<std::string, const std::string*> m_inputs;
    std::atomic<std::size_t> m_bytesWritten{0};
};

} // namespace quillmere
