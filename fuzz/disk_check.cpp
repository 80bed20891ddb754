/*
 * Compares the scratch directory after an export with the page creations recorded and with what
 * the result reports. It looks for stray files first, then for reported pages that are missing,
 * and last for failures that no overlong name explains. The first check that does not hold stops
 * the process.
 */
#include "fuzz/disk_check.h"

#include "fuzz/fuzz_check.h"

#include <algorithm>
#include <climits>
#include <set>

namespace quillmere {

namespace fs = std::filesystem;

void CheckPagesOnDisk(const DiskRun& run, const ExportResult& result)
{
    const COutline& outline = run.outline;
    const std::vector<std::string>& created = run.fs.created;
    const ScratchDir& scratch = run.scratch;
    for (const fs::directory_entry& entry : fs::directory_iterator(scratch.Root()))
        Require(entry.path() == scratch.Source(), "nothing is written beside the source directory");

    // Names are compared without their directory; a created page may be absent here, since only
    // unexpected entries fail.
    std::set<std::string> names{"outline.txt"};
    for (const std::string& path : created) names.insert(fs::path(path).filename().string());
    for (const fs::directory_entry& entry : fs::directory_iterator(scratch.Source())) {
        const std::string name = entry.path().filename().string();
        Require(!name.starts_with(".qm-"), "no temporary page file is left behind");
        Require(names.count(name) == 1, "the source directory holds only the outline and created pages");
    }

    Require(result.indexPath == outline.PagePath(outline.m_strIndexFile), "the frameset page's path is reported");
    Require(!result.indexWritten || fs::is_regular_file(result.indexPath), "the frameset page said written exists");
    for (const std::string& page : result.pagesWritten)
        Require(fs::is_regular_file(page), "every page said written exists");
    // One overlong name lifts the checks below for the whole export. With nothing created the
    // condition holds, so the frameset page is still demanded.
    const bool namesFit = std::all_of(created.begin(), created.end(), [](const std::string& path) {
        return fs::path(path).filename().string().size() <= NAME_MAX;
    });
    if (namesFit) {
        Require(result.failures.empty(), "pages with names that fit are written without a failure");
        Require(result.indexWritten, "the frameset page is written when its name fits");
        Require(result.completed, "an export whose page names fit runs to its last page");
    }
}

} // namespace quillmere
