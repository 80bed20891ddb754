#include "convert/work_pool.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <exception>
#include <fstream>
#include <sched.h>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

// The threads this process runs now, the calling one among them; 1 when the system does not say.
std::size_t ProcessThreads()
{
    std::ifstream stat("/proc/self/stat");
    std::string line;
    if (!std::getline(stat, line)) return 1;
    // The fields after the command name, which stands in parentheses and may hold any character; the thread
    // count is the twentieth field in all, the eighteenth after the name.
    const std::size_t close = line.rfind(')');
    if (close == std::string::npos) return 1;
    std::istringstream fields(line.substr(close + 1));
    std::string field;
    for (int i = 0; i < 18 && fields >> field; ++i) {
    }
    std::size_t threads = 1;
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), threads);
    return error == std::errc() && end == field.data() + field.size() && threads > 0 ? threads : 1;
}

} // namespace

std::size_t PoolThreads()
{
    // The cores this process may run on, which a CPU affinity mask (taskset, a container's limit) can make fewer
    // than the machine has, less the other threads the process runs: while several outlines are converted at the
    // same time, each conversion is one of them and its steps keep to fewer threads.
    std::size_t cores = std::thread::hardware_concurrency();
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) == 0) cores = static_cast<std::size_t>(CPU_COUNT(&set));
    const std::size_t others = ProcessThreads() - 1;
    return std::clamp<std::size_t>(cores > others ? cores - others : 1, 1, kMostPoolThreads);
}

void RunTasks(std::size_t count, std::size_t threads, const std::function<void(std::size_t)>& task)
{
    std::vector<std::exception_ptr> errors(count);
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        for (std::size_t i = next++; i < count; i = next++) {
            try {
                task(i);
            } catch (...) {
                errors[i] = std::current_exception();
            }
        }
    };
    {
        std::vector<std::jthread> helpers;
        const std::size_t extra = std::min(threads, count) > 1 ? std::min(threads, count) - 1 : 0;
        for (std::size_t t = 0; t < extra; ++t) helpers.emplace_back(work);
        work();
    }
    for (const std::exception_ptr& error : errors)
        if (error) std::rethrow_exception(error);
}

void RunInChunks(std::size_t count, std::size_t chunk,
                 const std::function<void(std::size_t begin, std::size_t end)>& range)
{
    RunTasks((count + chunk - 1) / chunk, PoolThreads(),
             [&](std::size_t task) { range(task * chunk, std::min(count, (task + 1) * chunk)); });
}
