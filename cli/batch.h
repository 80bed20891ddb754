#pragma once

#include "cli/convert_one.h"
#include "platform/work_pool.h"

#include <functional>
#include <optional>
#include <iosfwd>
#include <string>
#include <vector>

namespace quillmere {

// Converts every file with convert, up to jobs of them at a time: the calling thread converts one while the others
// are tasks of pool, whose threads their conversions share. Of several files, place first tells where each would
// write, up to jobs at a time, and the files that would write the same pages as another, or over another, are not
// converted: that is their failure (see Collisions, whose directories fileSystem tells apart). Each outcome is
// printed as soon as those of all earlier files are: its frameset path on out, its errors on err, so the output
// follows the order of the files whatever order they finish in. A failing file never stops the others, and an
// exception thrown for one is that file's failure. When standard output cannot be written, that is said once on err
// and the paths are no longer printed. Returns the largest status of all.
int RunBatch(const std::vector<std::string>& files, std::size_t jobs, CWorkPool& pool, IFileSystem& fileSystem,
             const std::function<std::optional<CSitePlace>(const std::string&)>& place,
             const std::function<CConvertOutcome(const std::string&)>& convert, std::ostream& out, std::ostream& err);

} // namespace quillmere
