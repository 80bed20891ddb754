#include "fuzz/recording_file_system.h"

ReadResult RecordingFileSystem::ReadFile(const std::string& path, std::string& contents)
{
    return m_inner.ReadFile(path, contents);
}

std::unique_ptr<IOutputFile> RecordingFileSystem::Create(const std::string& path, std::string& reason)
{
    created.push_back(path);
    return m_inner.Create(path, reason);
}

bool RecordingFileSystem::IsSameFile(const std::string& a, const std::string& b)
{
    return m_inner.IsSameFile(a, b);
}
