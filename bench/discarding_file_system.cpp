/*
 * Implements a file system without a disk: OpenRead and Identify look paths up among the
 * registered inputs, while the files from Create only add their byte counts to one shared total.
 */
#include "bench/discarding_file_system.h"

#include <cerrno>
#include <cstring>
#include <functional>

namespace quillmere {

namespace {

class DiscardingOutputFile : public IOutputFile {
public:
    explicit DiscardingOutputFile(std::atomic<std::size_t>& bytesWritten) : m_bytesWritten(bytesWritten) {}

    bool Write(std::string_view bytes, std::string&) override
    {
        // Relaxed order is enough, as the total is a plain sum and no other data is published
        // through it.
        m_bytesWritten.fetch_add(bytes.size(), std::memory_order_relaxed);
        return true;
    }

    bool Commit(std::string&) override { return true; }

private:
    // The file system's own counter, so the file system must outlive this file.
    std::atomic<std::size_t>& m_bytesWritten;
};

} // namespace

std::unique_ptr<IInputFile> DiscardingFileSystem::OpenRead(const std::string& path, std::string& reason)
{
    const auto it = m_inputs.find(path);
    if (it == m_inputs.end()) {
        reason = std::strerror(ENOENT);
        return nullptr;
    }
    return std::make_unique<CMemoryInputFile>(*it->second);
}

std::unique_ptr<IOutputFile> DiscardingFileSystem::Create(const std::string&, std::string&)
{
    return std::make_unique<DiscardingOutputFile>(m_bytesWritten);
}

std::optional<CFileId> DiscardingFileSystem::Identify(const std::string& path)
{
    if (m_inputs.count(path) == 0) return std::nullopt;
    // The id comes from the path alone, so the same path identifies as the same file.
    return CFileId{0, std::hash<std::string>{}(path)};
}

} // namespace quillmere
