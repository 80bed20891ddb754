#pragma once

#include <mutex>
#include <set>
#include <string>
#include <string_view>

namespace quillmere {

// The names pages have while they are being given their place: ".qm-PID-N" in the page's directory, short so that
// they fit wherever the page's own name fits. Names may be asked for on several threads at once.
class CTemporaryNames {
public:
    // The next name in dir (a directory with its trailing "/", or empty for the working directory). The first name
    // asked for in a directory first removes the temporary files there of processes that no longer run, which an
    // export that was killed leaves behind.
    std::string Next(const std::string& dir);
    // Clears dir of the temporary files of processes that no longer run, the first time it is asked for dir.
    void Sweep(const std::string& dir);

private:
    std::mutex m_mutex;
    unsigned m_next = 0;         // numbers the names of this process
    std::set<std::string> m_swept; // directories cleared of stale temporary files
};

// What the names of temporary files begin with.
inline constexpr std::string_view kTemporaryPrefix = ".qm-";

// Whether name is that of a temporary file of a process that no longer runs.
bool IsStaleTemporary(std::string_view name);
// Removes from dir every regular file named like a temporary file of a process that no longer runs.
void RemoveStaleTemporaries(const std::string& dir);

} // namespace quillmere
