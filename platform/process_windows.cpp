#include "platform/process.h"

#include "platform/win32.h"

std::int64_t ProcessId()
{
    return GetCurrentProcessId();
}

bool ProcessRuns(std::int64_t id)
{
    const CHandle process(OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION | SYNCHRONIZE, FALSE, static_cast<DWORD>(id)));
    // A process this one may not look at still runs; an id that names none is refused as a wrong parameter.
    if (!process.Valid()) return GetLastError() != ERROR_INVALID_PARAMETER;
    return WaitForSingleObject(process.Get(), 0) == WAIT_TIMEOUT;
}

void IgnoreFileSizeLimitSignal()
{
    // Windows has no file size limit that ends a process: a write past what the disk takes fails with an error.
}
