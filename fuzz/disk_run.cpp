/*
 * Runs one fuzz input through load and export, on a scratch directory and a pool that later inputs
 * reuse.
 */
#include "fuzz/disk_run.h"

#include "export/export.h"
#include "fuzz/fuzz_pool.h"
#include "outline/reader.h"

namespace quillmere {

namespace {

const ScratchDir& CleanScratch()
{
    // Each call empties it, so a run must be done before the next begins.
    static const ScratchDir scratch;
    scratch.Clean();
    return scratch;
}

} // namespace

// scratch is declared before path, so the directory is emptied before the outline is written.
DiskRun::DiskRun(std::string_view outline, EncodingMode mode)
    : scratch(CleanScratch()), path(scratch.WriteOutline(outline)), mode(mode)
{
}

LoadResult DiskRun::Load()
{
    return LoadOutline(fs, FuzzPool(), CString(path), mode, outline);
}

ExportResult DiskRun::Export(const ExportOptions& options)
{
    return ExportOutline(outline, fs, FuzzPool(), options).result;
}

} // namespace quillmere
