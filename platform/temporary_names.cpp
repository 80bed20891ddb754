/*
 * Makes names for temporary files from the process id and a counter, and tells from such a name
 * whether its process is gone. One mutex guards the counter and the set of swept directories.
 */
#include "platform/temporary_names.h"

#include "platform/process.h"

#include <charconv>
#include <cstdint>

namespace quillmere {

namespace {

// The process id in a name ".qm-PID-N", or 0 when the name has another form. Process ids take 32 bits.
std::int64_t TemporaryOwner(std::string_view name)
{
    if (!name.starts_with(kTemporaryPrefix)) return 0;
    name.remove_prefix(kTemporaryPrefix.size());
    std::int32_t pid = 0;
    const auto [afterPid, pidError] = std::from_chars(name.data(), name.data() + name.size(), pid);
    // ".qm-12-3" gets past here with 12, while ".qm--5-3" and ".qm-12" give 0; the end is checked
    // before the dash is read.
    if (pidError != std::errc() || pid <= 0 || afterPid == name.data() + name.size() || *afterPid != '-') return 0;
    const char* number = afterPid + 1;
    const char* end = name.data() + name.size();
    unsigned n = 0;
    const auto [afterNumber, numberError] = std::from_chars(number, end, n);
    if (numberError != std::errc() || afterNumber != end) return 0;
    return pid;
}

} // namespace

std::string CTemporaryNames::Next(const std::string& dir)
{
    // Sweep takes the mutex itself, so it must return before the lock below is taken.
    Sweep(dir);
    const std::lock_guard lock(m_mutex);
    return dir + std::string(kTemporaryPrefix) + std::to_string(ProcessId()) + "-" + std::to_string(m_next++);
}

void CTemporaryNames::Sweep(const std::string& dir)
{
    const std::lock_guard lock(m_mutex);
    if (m_swept.insert(dir).second) RemoveStaleTemporaries(dir);
}

bool IsStaleTemporary(std::string_view name)
{
    const std::int64_t owner = TemporaryOwner(name);
    return owner != 0 && owner != ProcessId() && !ProcessRuns(owner);
}

} // namespace quillmere
