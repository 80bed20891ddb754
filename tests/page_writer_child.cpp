// What the disk tests run as a child process, to be killed or to end: "write PAGE" starts writing PAGE through
// the real file system, says it is ready and waits to be killed; "wait" says it is ready and waits; "exit" ends.

#include "platform/real_file_system.h"
#include "tests/child_process.h"

#include <chrono>
#include <string>
#include <thread>

int main(int argc, char** argv)
{
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "exit") return 0;
    RealFileSystem fs;
    std::string reason;
    std::unique_ptr<IOutputFile> page;
    if (mode == "write") {
        if (argc < 3) return 2;
        page = fs.Create(argv[2], reason);
        if (!page || !page->Write("half a page", reason)) return 1;
    } else if (mode != "wait") {
        return 2;
    }
    SignalReady();
    std::this_thread::sleep_for(std::chrono::minutes(5));
    return 0;
}
