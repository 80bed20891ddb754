#include "bench/discarding_file_system.h"

#include <cerrno>
#include <cstring>

namespace {

class DiscardingOutputFile : public IOutputFile {
public:
    explicit DiscardingOutputFile(std::size_t& bytesWritten) : m_bytesWritten(bytesWritten) {}

    bool Write(std::string_view bytes, std::string&) override
    {
        m_bytesWritten += bytes.size();
        return true;
    }

    bool Commit(std::string&) override { return true; }

private:
    std::size_t& m_bytesWritten;
};

} // namespace

ReadResult DiscardingFileSystem::ReadFile(const std::string& path, std::string& contents)
{
    const auto it = m_inputs.find(path);
    if (it == m_inputs.end()) return {ReadStatus::CannotOpen, std::strerror(ENOENT)};
    contents = *it->second;
    return {};
}

std::unique_ptr<IOutputFile> DiscardingFileSystem::Create(const std::string&, std::string&)
{
    return std::make_unique<DiscardingOutputFile>(m_bytesWritten);
}

bool DiscardingFileSystem::IsSameFile(const std::string& a, const std::string& b)
{
    return a == b && m_inputs.count(a) != 0;
}
