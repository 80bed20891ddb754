#include "cli/watch.h"

#include "cli/exit_status.h"
#include "cli/inotify.h"
#include "cli/printable.h"
#include "cli/stop_signal.h"

#include <cerrno>
#include <ctime>
#include <filesystem>
#include <ostream>
#include <poll.h>

namespace {

std::string LocalTime()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[16];
    return std::strftime(text, sizeof text, "%H:%M:%S", &local) > 0 ? text : "";
}

void PrintExport(std::ostream& out, const CConvertOutcome& outcome)
{
    out << LocalTime() << " " << (outcome.indexPath ? Printable(*outcome.indexPath) : "-");
    for (std::size_t i = 0; i < outcome.errors.size(); ++i) out << (i == 0 ? " failed: " : "; ") << outcome.errors[i];
    out << "\n" << std::flush;
}

enum class Wake { Saved, Stopped, Lost };

// Sleeps in poll until the file is saved or a stop signal comes.
Wake WaitForSave(CSaveWatch& watch, const CStopSignal& stop)
{
    for (;;) {
        pollfd fds[2] = {{watch.Descriptor(), POLLIN, 0}, {stop.Descriptor(), POLLIN, 0}};
        if (poll(fds, 2, -1) < 0) {
            if (errno == EINTR) continue;
            return Wake::Lost;
        }
        if (fds[1].revents != 0) return Wake::Stopped;
        switch (watch.Take()) {
        case CSaveWatch::Events::Saved: return Wake::Saved;
        case CSaveWatch::Events::DirectoryGone: return Wake::Lost;
        case CSaveWatch::Events::None: break;
        }
    }
}

} // namespace

int RunWatch(const std::string& file, const std::function<CConvertOutcome(const std::string&)>& convert,
             std::ostream& out, std::ostream& err)
{
    std::error_code ec;
    const std::string path = std::filesystem::absolute(file, ec).string();
    std::string reason;
    const std::unique_ptr<CStopSignal> stop = CStopSignal::Open(reason);
    // Watching starts before the first export, so a save made while it runs is not missed.
    const std::unique_ptr<CSaveWatch> watch = stop ? CSaveWatch::Open(ec ? file : path, reason) : nullptr;
    if (!watch) {
        err << FailureLine(file, reason) << "\n";
        return kFileError;
    }
    for (;;) {
        PrintExport(out, convert(file));
        switch (WaitForSave(*watch, *stop)) {
        case Wake::Saved: break;
        case Wake::Stopped: return kOk;
        case Wake::Lost:
            err << FailureLine(file, "can no longer be watched: its directory was removed or moved") << "\n";
            return kFileError;
        }
    }
}
