#include "platform/real_file_system.h"

#include "platform/paths.h"
#include "platform/temporary_names.h"
#include "platform/win32.h"

#include <cerrno>
#include <cstring>
#include <map>
#include <mutex>
#include <vector>

namespace quillmere {

namespace {

constexpr const char* kNotRegular = "not a regular file";
constexpr const char* kReadOnly = "read-only, kept as it is";

std::string LastReason()
{
    return Win32Reason(GetLastError());
}

// Marks the open file to be deleted when its last handle closes, or takes the mark away. While it is marked, a
// process that ends in any way, killed too, leaves nothing of the file behind.
bool MarkForDeletion(HANDLE file, bool deleted)
{
    FILE_DISPOSITION_INFO disposition{};
    disposition.DeleteFile = deleted ? TRUE : FALSE;
    return SetFileInformationByHandle(file, FileDispositionInfo, &disposition, sizeof disposition) != 0;
}

// Gives the open file the name target, replacing a file of that name.
bool RenameOver(HANDLE file, const std::wstring& target)
{
    const std::size_t nameBytes = target.size() * sizeof(wchar_t);
    std::vector<unsigned char> buffer(sizeof(FILE_RENAME_INFO) + nameBytes);
    auto* rename = reinterpret_cast<FILE_RENAME_INFO*>(buffer.data());
    rename->ReplaceIfExists = TRUE;
    rename->RootDirectory = nullptr;
    rename->FileNameLength = static_cast<DWORD>(nameBytes);
    target.copy(rename->FileName, target.size());
    return SetFileInformationByHandle(file, FileRenameInfo, rename, static_cast<DWORD>(buffer.size())) != 0;
}

// A page being written into a file under a temporary name in the page's directory, marked for deletion until
// Commit takes the mark away and renames it over the page.
class DiskOutputFile : public IOutputFile {
public:
    DiskOutputFile(CHandle file, std::wstring path) : m_file(std::move(file)), m_path(std::move(path)) {}

    bool Write(std::string_view bytes, std::string& reason) override
    {
        while (!bytes.empty()) {
            const DWORD chunk = bytes.size() < (1U << 30) ? static_cast<DWORD>(bytes.size()) : (1U << 30);
            DWORD written = 0;
            if (!WriteFile(m_file.Get(), bytes.data(), chunk, &written, nullptr)) {
                reason = LastReason();
                return false;
            }
            bytes.remove_prefix(written);
        }
        return true;
    }

    bool Commit(std::string& reason) override
    {
        if (!MarkForDeletion(m_file.Get(), false) || !RenameOver(m_file.Get(), m_path)) {
            reason = LastReason();
            MarkForDeletion(m_file.Get(), true);
            return false;
        }
        if (!m_file.Close()) {
            // The bytes may not all have reached the file: the page is taken away again rather than left short.
            reason = LastReason();
            DeleteFileW(m_path.c_str());
            return false;
        }
        return true;
    }

private:
    CHandle m_file;
    std::wstring m_path; // the page's, as the W functions take it
};

class DiskInputFile : public IInputFile {
public:
    explicit DiskInputFile(CHandle file) : m_file(std::move(file)) {}

    long Read(char* buffer, std::size_t size, std::string& reason) override
    {
        const DWORD chunk = size < (1U << 30) ? static_cast<DWORD>(size) : (1U << 30);
        DWORD read = 0;
        if (!ReadFile(m_file.Get(), buffer, chunk, &read, nullptr)) {
            reason = LastReason();
            return -1;
        }
        return static_cast<long>(read);
    }

private:
    CHandle m_file;
};

// What is given as an outline but is no file on disk: its first read fails.
class RefusedInputFile : public IInputFile {
public:
    long Read(char*, std::size_t, std::string& reason) override
    {
        reason = kNotRegular;
        return -1;
    }
};

} // namespace

struct CRealFileSystem::State {
    // Why a page cannot be written at path in dir, or nothing when it can: the name is too long for the volume, is
    // a directory, its directory is missing, or it is an existing page marked read-only.
    std::optional<std::string> RefusalOf(const std::string& path, const std::string& dir);
    // The longest name, in UTF-16 units, that the volume of dir takes; asked once per directory.
    DWORD NameMax(const std::string& dir);

    CTemporaryNames m_temporaryNames;
    std::mutex m_nameMaxMutex;
    std::map<std::string, DWORD> m_nameMax;
};

CRealFileSystem::CRealFileSystem() : m_state(std::make_unique<State>()) {}

CRealFileSystem::~CRealFileSystem() = default;

std::unique_ptr<IInputFile> CRealFileSystem::OpenRead(const std::string& path, std::string& reason)
{
    const std::wstring wide = LongPath(path);
    const DWORD attributes = GetFileAttributesW(wide.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
        return std::make_unique<RefusedInputFile>();
    CHandle file(CreateFileW(wide.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                             nullptr, OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
    if (!file.Valid()) {
        reason = LastReason();
        return nullptr;
    }
    // A console, a pipe or a printer is refused before anything is read from it, which could wait.
    if (GetFileType(file.Get()) != FILE_TYPE_DISK) return std::make_unique<RefusedInputFile>();
    return std::make_unique<DiskInputFile>(std::move(file));
}

DWORD CRealFileSystem::State::NameMax(const std::string& dir)
{
    const std::lock_guard lock(m_nameMaxMutex);
    const auto [known, added] = m_nameMax.try_emplace(dir, MAX_PATH - 5);
    if (added) {
        const std::wstring directory = LongPath(dir.empty() ? std::string(".\\") : dir);
        wchar_t volume[MAX_PATH + 1];
        DWORD nameMax = 0;
        if (GetVolumePathNameW(directory.c_str(), volume, MAX_PATH + 1) &&
            GetVolumeInformationW(volume, nullptr, 0, nullptr, &nameMax, nullptr, nullptr, 0) && nameMax > 0)
            known->second = nameMax;
    }
    return known->second;
}

std::optional<std::size_t> CRealFileSystem::LongestName(const std::string& dir)
{
    // The volume counts UTF-16 units, and a unit is at most three bytes of UTF-8 (a pair of them four): a name of
    // more bytes than that cannot be held whatever its characters.
    return static_cast<std::size_t>(m_state->NameMax(dir)) * 3;
}

std::optional<std::string> CRealFileSystem::State::RefusalOf(const std::string& path, const std::string& dir)
{
    WIN32_FILE_ATTRIBUTE_DATA found{};
    if (GetFileAttributesExW(LongPath(path).c_str(), GetFileExInfoStandard, &found)) {
        if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) return std::strerror(EISDIR);
        if ((found.dwFileAttributes & FILE_ATTRIBUTE_READONLY) != 0) return std::string(kReadOnly);
        return std::nullopt;
    }
    const DWORD error = GetLastError();
    if (error != ERROR_FILE_NOT_FOUND) return Win32Reason(error);
    if (Widen(std::string_view(path).substr(dir.size())).size() > NameMax(dir))
        return Win32Reason(ERROR_FILENAME_EXCED_RANGE);
    return std::nullopt;
}

std::unique_ptr<IOutputFile> CRealFileSystem::Create(const std::string& path, std::string& reason)
{
    const std::string dir = DirectoryOf(path);
    if (auto refusal = m_state->RefusalOf(path, dir)) {
        reason = std::move(*refusal);
        return nullptr;
    }
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string temporary = m_state->m_temporaryNames.Next(dir);
        CHandle file(CreateFileW(LongPath(temporary).c_str(), GENERIC_WRITE | DELETE, 0, nullptr, CREATE_NEW,
                                 FILE_ATTRIBUTE_NORMAL, nullptr));
        if (file.Valid()) {
            if (!MarkForDeletion(file.Get(), true)) {
                reason = LastReason();
                DeleteFileW(LongPath(temporary).c_str());
                return nullptr;
            }
            return std::make_unique<DiskOutputFile>(std::move(file), LongPath(path));
        }
        const DWORD error = GetLastError();
        if (error != ERROR_FILE_EXISTS && error != ERROR_ALREADY_EXISTS) break;
    }
    reason = LastReason();
    return nullptr;
}

std::optional<CFileId> CRealFileSystem::Identify(const std::string& path)
{
    // Opened for no access at all, which any file allows, and through a link to the file it leads to.
    const CHandle file(CreateFileW(LongPath(path).c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                   nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    BY_HANDLE_FILE_INFORMATION info{};
    if (!file.Valid() || !GetFileInformationByHandle(file.Get(), &info)) return std::nullopt;
    return CFileId{info.dwVolumeSerialNumber,
                   (static_cast<unsigned long long>(info.nFileIndexHigh) << 32) | info.nFileIndexLow};
}

std::unique_ptr<IOutputFile> CRealFileSystem::CreateKeeping(const std::string& path, const CFileId& kept,
                                                           bool& namesKept, std::string& reason)
{
    return IFileSystem::CreateKeeping(path, kept, namesKept, reason);
}

void CRealFileSystem::LookUpAhead(const std::vector<std::string>&)
{
    // A page's name is looked up when it is created: a look-up here takes no hold of the directory.
}

void CRealFileSystem::ForgetLookUps() {}

} // namespace quillmere
