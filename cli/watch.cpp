/*
 * Exports one outline, then again after each save, until a stop signal arrives or the file can no
 * longer be watched. Failed exports are printed but neither end the loop nor change the exit
 * status.
 */
#include "cli/watch.h"

#include "cli/exit_status.h"
#include "cli/printable.h"
#include "platform/local_time.h"
#include "platform/paths.h"
#include "platform/save_watch.h"
#include "platform/stop_signal.h"

#include <ostream>

namespace {

void PrintExport(std::ostream& out, const CConvertOutcome& outcome)
{
    out << LocalTimeOfDay() << " " << (outcome.indexPath ? Printable(*outcome.indexPath) : "-");
    for (std::size_t i = 0; i < outcome.errors.size(); ++i) out << (i == 0 ? " failed: " : "; ") << outcome.errors[i];
    out << "\n" << std::flush;
}

} // namespace

int RunWatch(const std::string& file, const std::function<CConvertOutcome(const std::string&)>& convert,
             std::ostream& out, std::ostream& err)
{
    std::string reason;
    // Taken before the first export, so a signal during an export waits until WaitForSave.
    const std::unique_ptr<CStopSignal> stop = CStopSignal::Open(reason);
    // Watching starts before the first export, so a save made while it runs is not missed.
    const std::unique_ptr<CSaveWatch> watch = stop ? CSaveWatch::Open(AbsolutePath(file), reason) : nullptr;
    // A null stop leaves watch null too, so this covers both, with the reason of whichever failed.
    if (!watch) {
        err << FailureLine(file, reason) << "\n";
        return kFileError;
    }
    for (;;) {
        PrintExport(out, convert(file));
        switch (watch->WaitForSave(*stop)) {
        // Leaves only the switch; the loop then exports again.
        case CSaveWatch::Wake::Saved: break;
        case CSaveWatch::Wake::Stopped: return kOk;
        case CSaveWatch::Wake::Lost:
            err << FailureLine(file, "can no longer be watched: its directory was removed or moved") << "\n";
            return kFileError;
        }
    }
}
