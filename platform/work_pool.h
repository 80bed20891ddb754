#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string_view>
#include <thread>
#include <vector>

namespace quillmere {

class CTaskGroup;

// The threads that every parallel step of the engine runs on: made once by whoever uses the engine and handed to
// it, so that several conversions at the same time share one set of threads instead of each starting its own. The
// size is fixed for the pool's life: the pool has Threads() - 1 threads of its own, and the thread that hands it
// work and waits for it is the last one, so Threads() threads run tasks at once. A thread that waits for its tasks
// runs them itself while they are queued, so a task may hand out tasks and wait for them, to any depth, and a
// pool of one thread runs everything on the thread that waits. The pool's threads start as tasks need them.
class CWorkPool {
public:
    // threads: at least 1.
    explicit CWorkPool(std::size_t threads);
    // Every task group must be gone first.
    ~CWorkPool();
    CWorkPool(const CWorkPool&) = delete;
    CWorkPool& operator=(const CWorkPool&) = delete;

    std::size_t Threads() const { return m_threads; }

    // Runs task(i) once for every i in [0, count), on up to Threads() threads, the calling one among them, and
    // returns when every one has run. Indices are handed out in order. When tasks throw, the exception of the lowest
    // index is rethrown once all have run.
    void Run(std::size_t count, const std::function<void(std::size_t)>& task);
    // The same on at most mostThreads threads (at least one), for a step whose tasks hold much memory each: the
    // threads called are those that ran tasks last, whose freed memory the tasks then use again.
    void Run(std::size_t count, std::size_t mostThreads, const std::function<void(std::size_t)>& task);
    // Runs range(begin, end) over [0, count) in consecutive ranges of at most chunk indices, as Run runs its tasks.
    void RunInChunks(std::size_t count, std::size_t chunk,
                     const std::function<void(std::size_t begin, std::size_t end)>& range);

private:
    friend class CTaskGroup;
    struct Task {
        const CTaskGroup* group; // whose waiter may run it
        std::function<void()> run;
    };
    // A thread of the pool's own, while it waits to be called for a task.
    struct Worker {
        std::condition_variable called;
        bool isCalled = false;
    };

    void Enqueue(const CTaskGroup& group, std::function<void()> run);
    void HelpUntil(const CTaskGroup& group, const std::function<bool()>& done);
    void Wake();
    void Work(Worker& self);
    // Starts one more thread of the pool's own, if the system gives one.
    void StartWorker();

    const std::size_t m_threads;
    std::mutex m_mutex;
    std::condition_variable m_changed;   // waiters wait for a task of theirs or for news of their tasks
    std::deque<Task> m_queue;            // tasks not started, oldest first
    // The pool's threads waiting for a task, the last to have run one at the back. That one is called first, so
    // that a step that needs few threads keeps to the same few, whose caches and heaps are warm, and the others
    // sleep: memory freed on a thread is kept for that thread.
    std::vector<Worker*> m_idle;
    std::size_t m_waiting = 0;           // threads in HelpUntil that sleep
    std::uint64_t m_news = 0;            // counts the tasks ended and the wake-ups, so a waiter sees any since it looked
    bool m_stopping = false;
    std::vector<std::unique_ptr<Worker>> m_workerStates; // one per thread of m_workers
    std::vector<std::jthread> m_workers;
};

// Tasks handed to a pool and waited for together. The group's waiter runs the group's tasks that no thread of the
// pool has started, so waiting never depends on a free thread.
class CTaskGroup {
public:
    explicit CTaskGroup(CWorkPool& pool) : m_pool(pool) {}
    // Waits for the tasks not run yet; an exception of theirs that Wait did not rethrow is dropped.
    ~CTaskGroup();
    CTaskGroup(const CTaskGroup&) = delete;
    CTaskGroup& operator=(const CTaskGroup&) = delete;

    CWorkPool& Pool() const { return m_pool; }
    void Submit(std::function<void()> task);
    // Returns when every task submitted has run, then rethrows the exception of the first one submitted that threw.
    void Wait();
    // Runs the group's queued tasks, and sleeps while there are none, until done() holds. done is asked again
    // whenever a task of the pool ends and whenever Wake is called: whatever makes it hold, other than the end of a
    // task, must be followed by Wake. done must not need the pool.
    void HelpUntil(const std::function<bool()>& done);
    void Wake() { m_pool.Wake(); }

private:
    // Called on the thread that ran task number, as the task's last step.
    void EndTask(std::size_t number, std::exception_ptr error);
    bool IsFinished();

    CWorkPool& m_pool;
    std::mutex m_mutex;
    std::size_t m_submitted = 0;
    std::size_t m_pending = 0; // submitted and not ended
    std::optional<std::size_t> m_failedTask; // the first task by number that threw
    std::exception_ptr m_error;
};

// A thread count as typed: a whole number of 1 or more, or nothing.
std::optional<std::size_t> ParseThreadCount(std::string_view text);
// The threads a pool has when its user does not say: QUILLMERE_THREADS when it holds a thread count, else the cores
// the process may run on.
std::size_t DefaultPoolThreads();

} // namespace quillmere
