#include "app/desktop_opener.h"

#include <QCoreApplication>
#include <QTemporaryFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>

extern char** environ;

namespace {

constexpr const char* kOpener = "xdg-open";

// The spawn's file actions and attributes, released with the scope.
struct SpawnSetup {
    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attributes;
    SpawnSetup()
    {
        posix_spawn_file_actions_init(&actions);
        posix_spawnattr_init(&attributes);
    }
    ~SpawnSetup()
    {
        posix_spawnattr_destroy(&attributes);
        posix_spawn_file_actions_destroy(&actions);
    }
    SpawnSetup(const SpawnSetup&) = delete;
    SpawnSetup& operator=(const SpawnSetup&) = delete;
};

std::string LastLine(const QByteArray& output)
{
    const QList<QByteArray> lines = output.split('\n');
    for (auto line = lines.crbegin(); line != lines.crend(); ++line)
        if (const QByteArray text = line->trimmed(); !text.isEmpty()) return text.toStdString();
    return {};
}

std::string EndOf(int status)
{
    if (WIFSIGNALED(status))
        return std::string(kOpener) + " was ended by signal " + std::to_string(WTERMSIG(status)) + " (" +
               strsignal(WTERMSIG(status)) + ")";
    return std::string(kOpener) + " ended with status " + std::to_string(WEXITSTATUS(status));
}

} // namespace

std::optional<std::string> CDesktopOpener::Open(const QByteArray& target)
{
    ReapEnded();
    // The opener's error output goes to a file rather than a pipe: a handler left running keeps writing to it
    // after the dialog has stopped reading.
    QTemporaryFile errors;
    if (!errors.open()) return errors.errorString().toLocal8Bit().toStdString();

    SpawnSetup setup;
    posix_spawn_file_actions_addopen(&setup.actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&setup.actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&setup.actions, errors.handle(), 2);
    // A session of its own: a signal to the dialog's terminal does not reach the browser.
    posix_spawnattr_setflags(&setup.attributes, POSIX_SPAWN_SETSID);
    std::string program = kOpener;
    QByteArray argument = target;
    char* const argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    if (const int err = posix_spawnp(&pid, kOpener, &setup.actions, &setup.attributes, argv, environ); err != 0)
        return std::string(kOpener) + ": " + std::strerror(err);

    const auto deadline = std::chrono::steady_clock::now() + m_watch;
    int status = 0;
    for (;;) {
        const pid_t ended = waitpid(pid, &status, WNOHANG);
        if (ended == pid) break;
        if (ended < 0 && errno != EINTR) return std::nullopt; // not ours to watch any more: nothing to report
        if (std::chrono::steady_clock::now() >= deadline) {
            m_running.push_back(pid);
            return std::nullopt;
        }
        // The dialog repaints meanwhile, as the message box it answered has just closed over it.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return std::nullopt;
    errors.seek(0);
    const std::string said = LastLine(errors.readAll());
    return said.empty() ? EndOf(status) : said;
}

void CDesktopOpener::ReapEnded()
{
    std::erase_if(m_running, [](pid_t pid) { return waitpid(pid, nullptr, WNOHANG) != 0; });
}
