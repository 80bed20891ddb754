#include "tests/memory_file_system.h"

#include <cerrno>
#include <cstring>
#include <memory>

namespace {

class MemoryOutputFile : public IOutputFile {
public:
    MemoryOutputFile(MemoryFileSystem& fs, std::string path) : m_fs(fs), m_path(std::move(path)) {}

    bool Write(std::string_view bytes, std::string& reason) override
    {
        if (m_fs.bytesLeft >= 0) {
            if (static_cast<long long>(bytes.size()) > m_fs.bytesLeft) {
                m_fs.bytesLeft = 0;
                reason = std::strerror(ENOSPC);
                return false;
            }
            m_fs.bytesLeft -= static_cast<long long>(bytes.size());
        }
        m_data.append(bytes);
        return true;
    }

    bool Commit(std::string&) override
    {
        m_fs.files[m_path] = std::move(m_data);
        return true;
    }

private:
    MemoryFileSystem& m_fs;
    std::string m_path;
    std::string m_data;
};

} // namespace

std::string MemoryFileSystem::Resolve(const std::string& path) const
{
    const auto it = aliases.find(path);
    return it == aliases.end() ? path : it->second;
}

ReadResult MemoryFileSystem::ReadFile(const std::string& path, std::string& contents)
{
    contents.clear();
    const std::string real = Resolve(path);
    if (const auto bad = unreadable.find(real); bad != unreadable.end()) return {ReadStatus::ReadError, bad->second};
    const auto it = files.find(real);
    if (it == files.end()) return {ReadStatus::CannotOpen, std::strerror(ENOENT)};
    contents = it->second;
    return {};
}

std::unique_ptr<IOutputFile> MemoryFileSystem::Create(const std::string& path, std::string& reason)
{
    const std::size_t slash = path.rfind('/');
    const std::string dir = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
    for (const std::string& key : {path, dir}) {
        if (const auto it = unwritable.find(key); it != unwritable.end()) {
            reason = it->second;
            return nullptr;
        }
    }
    return std::make_unique<MemoryOutputFile>(*this, path);
}

bool MemoryFileSystem::IsSameFile(const std::string& a, const std::string& b)
{
    const std::string ra = Resolve(a);
    return ra == Resolve(b) && files.count(ra) != 0;
}
