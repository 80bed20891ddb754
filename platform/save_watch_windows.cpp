#include "platform/save_watch.h"

#include "platform/paths.h"
#include "platform/stop_signal.h"
#include "platform/win32.h"

#include <vector>

namespace {

// Windows tells of every write to a file, not of its close: a save is the file's last change before the
// directory has been quiet for this long, so that one save exports once, from the file as the editor left it.
constexpr DWORD kQuietMs = 200;

} // namespace

struct CSaveWatch::Watch {
    CHandle directory; // opened for overlapped reads of its changes
    CHandle done;      // set when a read of the changes completes
    OVERLAPPED overlapped{};
    std::vector<DWORD> buffer = std::vector<DWORD>(16 * 1024); // DWORD-aligned, as the changes must be
    std::wstring name; // the file's name in the directory

    bool StartRead()
    {
        overlapped = OVERLAPPED{};
        overlapped.hEvent = done.Get();
        return ReadDirectoryChangesW(directory.Get(), buffer.data(), static_cast<DWORD>(buffer.size() * sizeof(DWORD)),
                                     FALSE, FILE_NOTIFY_CHANGE_FILE_NAME | FILE_NOTIFY_CHANGE_LAST_WRITE |
                                                FILE_NOTIFY_CHANGE_SIZE,
                                     nullptr, &overlapped, nullptr) != 0;
    }
    enum class Events { None, Saved, DirectoryGone };
    // The changes of the read that completed, and the next read started.
    Events Take();
    ~Watch()
    {
        if (directory.Valid()) {
            CancelIoEx(directory.Get(), &overlapped);
            DWORD ignored = 0;
            GetOverlappedResult(directory.Get(), &overlapped, &ignored, TRUE);
        }
    }
};

std::unique_ptr<CSaveWatch> CSaveWatch::Open(const std::string& path, std::string& reason)
{
    const std::string dir = DirectoryOf(path);
    auto watch = std::make_unique<Watch>();
    watch->name = Widen(std::string_view(path).substr(dir.size()));
    watch->directory = CHandle(CreateFileW(LongPath(dir.empty() ? std::string(".\\") : dir).c_str(),
                                           FILE_LIST_DIRECTORY, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                           nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OVERLAPPED,
                                           nullptr));
    watch->done = CHandle(CreateEventW(nullptr, TRUE, FALSE, nullptr));
    if (!watch->directory.Valid() || !watch->done.Valid() || !watch->StartRead()) {
        reason = Win32Reason(GetLastError());
        watch->directory = CHandle();
        return nullptr;
    }
    return std::unique_ptr<CSaveWatch>(new CSaveWatch(std::move(watch)));
}

CSaveWatch::CSaveWatch(std::unique_ptr<Watch> watch) : m_watch(std::move(watch)) {}

CSaveWatch::~CSaveWatch() = default;

CSaveWatch::Watch::Events CSaveWatch::Watch::Take()
{
    DWORD bytes = 0;
    const bool read = GetOverlappedResult(directory.Get(), &overlapped, &bytes, FALSE) != 0;
    const DWORD error = read ? ERROR_SUCCESS : GetLastError();
    ResetEvent(done.Get());
    // Changes too many for the buffer are all lost; the file may be among them.
    Events found = error == ERROR_NOTIFY_ENUM_DIR || (read && bytes == 0) ? Events::Saved : Events::None;
    if (!read && error != ERROR_NOTIFY_ENUM_DIR) return Events::DirectoryGone;
    for (std::size_t at = 0; read && bytes > 0;) {
        const auto* change = reinterpret_cast<const FILE_NOTIFY_INFORMATION*>(
            reinterpret_cast<const unsigned char*>(buffer.data()) + at);
        const std::wstring_view changed(change->FileName, change->FileNameLength / sizeof(wchar_t));
        const bool named = CompareStringOrdinal(changed.data(), static_cast<int>(changed.size()), name.data(),
                                                static_cast<int>(name.size()), TRUE) == CSTR_EQUAL;
        if (named && change->Action != FILE_ACTION_REMOVED && change->Action != FILE_ACTION_RENAMED_OLD_NAME)
            found = Events::Saved;
        if (change->NextEntryOffset == 0) break;
        at += change->NextEntryOffset;
    }
    if (!StartRead()) return Events::DirectoryGone;
    return found;
}

CSaveWatch::Wake CSaveWatch::WaitForSave(const CStopSignal& stop)
{
    const HANDLE stopEvent = reinterpret_cast<HANDLE>(stop.WaitHandle());
    bool saved = false;
    for (;;) {
        const HANDLE handles[2] = {m_watch->done.Get(), stopEvent};
        const DWORD woke = WaitForMultipleObjects(2, handles, FALSE, saved ? kQuietMs : INFINITE);
        if (woke == WAIT_OBJECT_0 + 1) return Wake::Stopped;
        if (woke == WAIT_TIMEOUT) return Wake::Saved;
        if (woke != WAIT_OBJECT_0) return Wake::Lost;
        switch (m_watch->Take()) {
        case Watch::Events::Saved: saved = true; break;
        case Watch::Events::DirectoryGone: return Wake::Lost;
        case Watch::Events::None: break;
        }
    }
}
