#pragma once

#include <cstdint>

namespace quillmere {

// The processes of the system, as far as the engine and the command need them.

// This process's id.
std::int64_t ProcessId();
// Whether a process of that id is still there; one that runs but may not be signalled by this process counts.
bool ProcessRuns(std::int64_t id);
// A write past the process's file size limit then fails with an error, reported like any write error, instead of
// ending the process.
void IgnoreFileSizeLimitSignal();

} // namespace quillmere
