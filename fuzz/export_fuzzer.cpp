// Loads the outline and exports it to disk once. Input: one option byte (see FuzzOptions), then the outline.

#include "fuzz/disk_check.h"
#include "fuzz/fuzz_input.h"
#include "fuzz/invariants.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzInput input(data, size);
    const std::uint8_t optionByte = input.TakeByte();
    const FuzzOptions options = FuzzOptions::FromByte(optionByte);
    DiskRun run(input.Rest(), EncodingFromByte(optionByte));
    run.Load();
    CheckLoaded(run.converter, input.Rest());
    if (run.converter.m_items.empty()) return 0;

    options.ApplyTo(run.converter);
    run.converter.Export();
    CheckExported(run.converter, options.allowTags, run.fs.created);
    CheckPagesOnDisk(run);
    return 0;
}
