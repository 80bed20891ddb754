/*
 * Notes the path of each Create before passing it on, so attempts that fail are listed too;
 * OpenRead and Identify leave no record.
 */
#include "fuzz/recording_file_system.h"

namespace quillmere {

std::unique_ptr<IInputFile> RecordingFileSystem::OpenRead(const std::string& path, std::string& reason)
{
    return m_inner.OpenRead(path, reason);
}

std::unique_ptr<IOutputFile> RecordingFileSystem::Create(const std::string& path, std::string& reason)
{
    {
        // The lock covers the list alone and is released before the inner Create.
        const std::lock_guard lock(m_mutex);
        created.push_back(path);
    }
    return m_inner.Create(path, reason);
}

std::optional<CFileId> RecordingFileSystem::Identify(const std::string& path)
{
    return m_inner.Identify(path);
}

} // namespace quillmere
