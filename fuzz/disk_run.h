#pragma once

#include "export/outline_converter.h"
#include "platform/real_file_system.h"
#include "fuzz/recording_file_system.h"
#include "fuzz/scratch_dir.h"

#include <string>
#include <string_view>

// One input of a fuzz target that exports to disk: the process's scratch directory emptied, the outline stored in
// it, and a converter on the real file system whose page creations are recorded.
struct DiskRun {
    DiskRun(std::string_view outline, EncodingMode mode);

    // Loads the stored outline with the encoding mode given at construction.
    LoadResult Load();

    const ScratchDir& scratch;
    const std::string path;
    const EncodingMode mode;
    RealFileSystem disk;
    RecordingFileSystem fs{disk};
    COutlineConverter converter{fs};
};
