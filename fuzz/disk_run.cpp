#include "fuzz/disk_run.h"

namespace {

const ScratchDir& CleanScratch()
{
    static const ScratchDir scratch;
    scratch.Clean();
    return scratch;
}

} // namespace

DiskRun::DiskRun(std::string_view outline, EncodingMode mode)
    : scratch(CleanScratch()), path(scratch.WriteOutline(outline)), mode(mode)
{
}

LoadResult DiskRun::Load()
{
    return converter.Load(path, mode);
}
