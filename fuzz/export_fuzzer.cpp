// Loads the outline and exports it to disk once. Input: one option byte (see FuzzOptions), then the outline.

#include "fuzz/disk_check.h"
#include "fuzz/fuzz_input.h"
#include "fuzz/invariants.h"

using namespace quillmere;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzInput input(data, size);
    const std::uint8_t optionByte = input.TakeByte();
    const FuzzOptions options = FuzzOptions::FromByte(optionByte);
    DiskRun run(input.Rest(), EncodingFromByte(optionByte));
    const LoadResult loaded = run.Load();
    const COutline& outline = run.outline;
    CheckLoaded(outline, loaded, run.mode, input.Rest());
    if (!loaded.IsLoaded()) return 0;

    const ExportResult exported = run.Export(options.ForExport());
    CheckExported(outline, options.splitLevel, options.allowTags, run.fs.created);
    CheckPagesOnDisk(run, exported);
    return 0;
}
