#include "convert/work_pool.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <exception>
#include <sched.h>
#include <thread>
#include <vector>

std::size_t PoolThreads()
{
    // The cores this process may run on, which a CPU affinity mask (taskset, a container's limit) can make fewer
    // than the machine has.
    std::size_t cores = std::thread::hardware_concurrency();
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) == 0) cores = static_cast<std::size_t>(CPU_COUNT(&set));
    return std::clamp<std::size_t>(cores, 1, kMostPoolThreads);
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
