#pragma once

#include "fuzz/recording_file_system.h"
#include "fuzz/scratch_dir.h"
#include "outline/outline.h"
#include "platform/real_file_system.h"
#include "quillmere/options.h"
#include "quillmere/results.h"

#include <string>
#include <string_view>

namespace quillmere {

// One input of a fuzz target that exports to disk: the process's scratch directory emptied, the outline stored in
// it, loaded and exported on the real file system, whose page creations are recorded.
struct DiskRun {
    DiskRun(std::string_view outline, EncodingMode mode);

    // Loads the stored outline with the encoding mode given at construction.
    LoadResult Load();
    ExportResult Export(const ExportOptions& options);

    const ScratchDir& scratch;
    const std::string path;
    const EncodingMode mode;
    CRealFileSystem disk;
    RecordingFileSystem fs{disk};
    COutline outline;
};

} // namespace quillmere
