#pragma once

#include "cli/convert_one.h"

#include <functional>
#include <iosfwd>
#include <string>

namespace quillmere {

// Converts file with convert, then again each time the file is saved, until Ctrl+C (SIGINT) or SIGTERM. Waits on
// the file's directory and the signals (CSaveWatch), never by polling at intervals. Prints one line per export on out: the local time, the
// frameset path ("-" when it was not written) and, when anything failed, " failed: " and the errors joined by "; ".
// Returns kOk when stopped by a signal, kFileError when the file's directory cannot be watched or goes away.
int RunWatch(const std::string& file, const std::function<CConvertOutcome(const std::string&)>& convert,
             std::ostream& out, std::ostream& err);

} // namespace quillmere
