#pragma once

#include "cli/convert_one.h"
#include "platform/work_pool.h"

#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

// Converts every file with convert, up to jobs of them at a time: the calling thread converts one while the others
// are tasks of pool, whose threads their conversions share. Each outcome is printed as soon as those of all earlier
// files are: its frameset path on out, its errors on err, so the output follows the order of the files whatever
// order they finish in. A failing file never stops the others, and an exception thrown for one is that file's
// failure. When standard output cannot be written, that is said once on err and the paths are no longer printed.
// Returns the largest status of all.
int RunBatch(const std::vector<std::string>& files, std::size_t jobs, CWorkPool& pool,
             const std::function<CConvertOutcome(const std::string&)>& convert, std::ostream& out, std::ostream& err);
