/*
 * Starts a program with posix_spawnp and later collects its exit status without blocking. Start
 * sets up the streams and the session, and keeps the process id in Process; CollectEnd polls that
 * id and has EndOf put a failure into words. Destroying the object neither waits for the program
 * nor stops it.
 */
#include "platform/child_process.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <sys/types.h>
#include <sys/wait.h>

extern char** environ;

namespace {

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
    // A copy would destroy the same actions and attributes twice.
    SpawnSetup(const SpawnSetup&) = delete;
    SpawnSetup& operator=(const SpawnSetup&) = delete;
};

std::string EndOf(const std::string& program, int status)
{
    // The signal number has meaning only for a program that a signal ended; otherwise the status
    // holds an exit code.
    if (WIFSIGNALED(status))
        return program + " was ended by signal " + std::to_string(WTERMSIG(status)) + " (" +
               strsignal(WTERMSIG(status)) + ")";
    return program + " ended with status " + std::to_string(WEXITSTATUS(status));
}

} // namespace

struct CChildProcess::Process {
    std::string program;
    pid_t pid;
};

std::unique_ptr<CChildProcess> CChildProcess::Start(const std::string& program, const std::string& argument,
                                                    const std::string& errorFile, std::string& reason)
{
    SpawnSetup setup;
    posix_spawn_file_actions_addopen(&setup.actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&setup.actions, 1, "/dev/null", O_WRONLY, 0);
    // Without O_CREAT the file must exist beforehand; O_APPEND keeps what it already holds.
    posix_spawn_file_actions_addopen(&setup.actions, 2, errorFile.c_str(), O_WRONLY | O_APPEND, 0);
    posix_spawnattr_setflags(&setup.attributes, POSIX_SPAWN_SETSID);
    // argv wants writable strings, hence the copies.
    std::string name = program;
    std::string arg = argument;
    char* const argv[] = {name.data(), arg.data(), nullptr};
    pid_t pid = 0;
    // posix_spawnp returns the error number itself, so errno is not consulted.
    if (const int err = posix_spawnp(&pid, program.c_str(), &setup.actions, &setup.attributes, argv, environ);
        err != 0) {
        reason = program + ": " + std::strerror(err);
        return nullptr;
    }
    // The constructor is private, out of make_unique's reach.
    return std::unique_ptr<CChildProcess>(new CChildProcess(std::make_unique<Process>(Process{program, pid})));
}

CChildProcess::CChildProcess(std::unique_ptr<Process> process) : m_process(std::move(process)) {}

CChildProcess::~CChildProcess() = default;

std::optional<CChildProcess::End> CChildProcess::CollectEnd()
{
    int status = 0;
    pid_t ended = 0;
    do {
        // WNOHANG makes this return 0 at once while the program runs. An interrupted call is
        // repeated, since it says nothing about the program.
        ended = waitpid(m_process->pid, &status, WNOHANG);
    } while (ended < 0 && errno == EINTR);
    if (ended == 0) return std::nullopt;
    // A failing waitpid means there is no such child left to collect, which is reported as an end
    // without failure.
    if (ended < 0 || (WIFEXITED(status) && WEXITSTATUS(status) == 0)) return End{};
    return End{EndOf(m_process->program, status)};
}
