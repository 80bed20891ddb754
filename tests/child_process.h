#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// A program started by a test, with a signal it gives once it is ready, on systems where a test cannot simply
// fork itself (Windows).
class CChildProcess {
public:
    // Starts program with the arguments; the child finds the name of its ready signal in QUILLMERE_READY.
    CChildProcess(const std::string& program, const std::vector<std::string>& arguments);
    ~CChildProcess(); // kills the child if it still runs
    CChildProcess(const CChildProcess&) = delete;
    CChildProcess& operator=(const CChildProcess&) = delete;

    std::int64_t Id() const;
    // Waits up to 30 s for the child to say it is ready, or to end; true when it said so.
    bool WaitUntilReady();
    // Ends the child at once, as a kill does, and waits until it is gone.
    void Kill();
    // Waits for the child to end and returns its exit code.
    int Wait();

private:
    struct Process;
    std::unique_ptr<Process> m_process;
};

// In the child: says that it is ready.
void SignalReady();

// The path of the program name in the directory of the running program, where the build puts the tests' helpers.
std::string ProgramBesideThisOne(const std::string& name);
