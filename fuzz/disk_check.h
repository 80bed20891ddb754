#pragma once

#include "fuzz/disk_run.h"

namespace quillmere {

// After an Export to disk: the scratch directory holds nothing but the outline and the pages the converter created,
// no temporary file is left behind, the frameset page exists when `result` says it was written, and pages whose names
// the file system can hold were all written.
void CheckPagesOnDisk(const DiskRun& run, const ExportResult& result);

} // namespace quillmere
