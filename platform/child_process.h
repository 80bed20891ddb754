#pragma once

#include <memory>
#include <optional>
#include <string>

// A program started with one argument and left to run on its own: in a session of its own, so that a signal to the
// caller's terminal does not reach it, with its input and output on the null device and its error output written
// to a file. The caller collects it now and then until it has ended, so that it stays no zombie.
class CChildProcess {
public:
    // Null, with reason set in the system's words, when the program cannot be started. program is looked for on the
    // PATH.
    static std::unique_ptr<CChildProcess> Start(const std::string& program, const std::string& argument,
                                                const std::string& errorFile, std::string& reason);
    ~CChildProcess();
    CChildProcess(const CChildProcess&) = delete;
    CChildProcess& operator=(const CChildProcess&) = delete;

    // How it ended: an empty failure when it ended with status 0 (or is no longer this process's to watch), else
    // how, "PROGRAM ended with status N" or "PROGRAM was ended by signal N (name)".
    struct End {
        std::string failure;
    };
    // Collects the program once it has ended and tells how; none while it still runs. Not called again after it
    // has told an end.
    std::optional<End> CollectEnd();

private:
    struct Process;
    explicit CChildProcess(std::unique_ptr<Process> process);
    std::unique_ptr<Process> m_process;
};
