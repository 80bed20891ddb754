#pragma once

#include <cstddef>
#include <functional>

// How many threads the engine's parallel steps use: the cores the process may run on less the other threads it runs
// (several outlines converted at the same time share the cores), at least one and at most kMostPoolThreads (the
// steps that use them are short, and every thread costs its start).
inline constexpr std::size_t kMostPoolThreads = 16;
std::size_t PoolThreads();

// Runs task(i) once for every i in [0, count), on up to threads threads, the calling one among them, and returns
// when every task has run. Tasks are handed out in index order. When tasks throw, the exception of the lowest
// index is rethrown once all have run.
void RunTasks(std::size_t count, std::size_t threads, const std::function<void(std::size_t)>& task);

// Runs range(begin, end) over [0, count) in consecutive ranges of at most chunk indices, on the pool's threads.
void RunInChunks(std::size_t count, std::size_t chunk,
                 const std::function<void(std::size_t begin, std::size_t end)>& range);
