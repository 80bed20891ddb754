#pragma once

#include "platform/child_process.h"

#include <QByteArray>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// Opens a file or an address with the desktop's opener, xdg-open, and tells whether that failed. Under a desktop
// environment xdg-open hands the file over and ends at once; without one it runs the handler itself and waits for
// it. So the opener is watched for a moment: ending with a failure within the watch is reported, still running
// after it means the handler has started, and it is left to run on its own.
class CDesktopOpener {
public:
    explicit CDesktopOpener(std::chrono::milliseconds watch = std::chrono::seconds(2)) : m_watch(watch) {}
    CDesktopOpener(const CDesktopOpener&) = delete;
    CDesktopOpener& operator=(const CDesktopOpener&) = delete;

    // Why target (a local path or an encoded URL) could not be opened, in the system's words and encoding: the
    // last line the opener wrote to its error output, or how it ended. None when it opened or is still opening.
    std::optional<std::string> Open(const QByteArray& target);

private:
    // Collects the openers left running that have ended since, so that none stays a zombie.
    void ReapEnded();

    std::chrono::milliseconds m_watch;
    std::vector<std::unique_ptr<CChildProcess>> m_running;
};
