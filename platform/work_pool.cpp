/*
 * Runs tasks on threads that are started only as work arrives, and gathers the tasks in groups
 * that can be waited for. Submit counts a task in its group and queues it; a worker, or a thread
 * waiting for that group, runs it, and EndTask counts it out and wakes the waiters. The pool's
 * mutex guards the queue, the idle list and m_news, and a group's own mutex its counts and error.
 * Since waiters run their own group's tasks, work gets done even where no worker could be started.
 */
#include "platform/work_pool.h"

#include "platform/cores.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cstdlib>
#include <exception>
#include <new>
#include <utility>

namespace quillmere {

CWorkPool::CWorkPool(std::size_t threads) : m_threads(std::max<std::size_t>(threads, 1)) {}

CWorkPool::~CWorkPool()
{
    {
        const std::lock_guard lock(m_mutex);
        // Workers look at the queue before this flag, so tasks already queued are still run.
        m_stopping = true;
        for (Worker* idle : m_idle) {
            idle->isCalled = true;
            idle->called.notify_one();
        }
        m_idle.clear();
    }
    m_workers.clear();
}

void CWorkPool::Run(std::size_t count, const std::function<void(std::size_t)>& task)
{
    Run(count, m_threads, task);
}

void CWorkPool::Run(std::size_t count, std::size_t mostThreads, const std::function<void(std::size_t)>& task)
{
    std::vector<std::exception_ptr> errors(count);
    std::atomic<std::size_t> next{0};
    const auto work = [&] {
        for (std::size_t i = next++; i < count; i = next++) {
            try {
                task(i);
            } catch (...) {
                errors[i] = std::current_exception();
            }
        }
    };
    {
        // Declared after what work refers to, so that even when Submit throws, the group waits for
        // its helpers before those go.
        CTaskGroup helpers(*this);
        // The caller is one of the threads: 10 tasks, a pool of 4 and mostThreads 8 give 3
        // helpers.
        for (std::size_t t = 1; t < std::min({count, m_threads, mostThreads}); ++t) helpers.Submit(work);
        work();
        helpers.Wait();
    }
    // Every task has run by now; of several errors the one with the lowest index is thrown.
    for (const std::exception_ptr& error : errors)
        if (error) std::rethrow_exception(error);
}

void CWorkPool::RunInChunks(std::size_t count, std::size_t chunk,
                            const std::function<void(std::size_t begin, std::size_t end)>& range)
{
    // Rounded up: 10 items in chunks of 4 make 3 tasks, 0 to 4, 4 to 8 and 8 to 10. chunk must not
    // be 0.
    Run((count + chunk - 1) / chunk, [&](std::size_t task) { range(task * chunk, std::min(count, (task + 1) * chunk)); });
}

void CWorkPool::Enqueue(const CTaskGroup& group, std::function<void()> run)
{
    bool waiters = false;
    {
        const std::lock_guard lock(m_mutex);
        m_queue.push_back({&group, std::move(run)});
        if (!m_idle.empty()) {
            Worker* next = m_idle.back();
            m_idle.pop_back();
            next->isCalled = true;
            next->called.notify_one();
        } else if (m_workers.size() + 1 < m_threads) {
            // The waiting caller counts as one thread, so a pool of 4 starts at most 3 workers and
            // a pool of 1 none.
            StartWorker();
        }
        waiters = m_waiting > 0;
    }
    // The task's waiter may be asleep with nothing of its own to run.
    if (waiters) m_changed.notify_all();
}

void CWorkPool::StartWorker()
{
    // The task is queued already: whatever the start of a thread fails with, the threads there are, and the
    // waiters, run it.
    try {
        m_workers.reserve(m_workers.size() + 1);
        m_workerStates.push_back(std::make_unique<Worker>());
    } catch (const std::bad_alloc&) {
        return;
    }
    Worker& worker = *m_workerStates.back();
    try {
        m_workers.emplace_back([this, &worker] { Work(worker); });
    } catch (const std::exception&) {
        // The system gives no more threads (a limit of processes or of memory), or memory ran out.
        m_workerStates.pop_back();
    }
}

void CWorkPool::Work(Worker& self)
{
    std::unique_lock lock(m_mutex);
    for (;;) {
        if (!m_queue.empty()) {
            Task task = std::move(m_queue.front());
            m_queue.pop_front();
            lock.unlock();
            task.run();
            lock.lock();
            continue;
        }
        if (m_stopping) return;
        self.isCalled = false;
        m_idle.push_back(&self);
        self.called.wait(lock, [&] { return self.isCalled; });
    }
}

void CWorkPool::HelpUntil(const CTaskGroup& group, const std::function<bool()>& done)
{
    for (;;) {
        if (done()) return;
        std::unique_lock lock(m_mutex);
        // Only the group's own tasks are taken, so a waiter is not held up by running another
        // group's work.
        const auto own = std::find_if(m_queue.begin(), m_queue.end(), [&](const Task& t) { return t.group == &group; });
        if (own != m_queue.end()) {
            Task task = std::move(*own);
            m_queue.erase(own);
            lock.unlock();
            task.run();
            continue;
        }
        // Whatever happens from here on counts as news, so the check below cannot miss the change it waits for.
        const std::uint64_t seen = m_news;
        lock.unlock();
        // A change made before m_news was read shows here, and a later one raises m_news and ends
        // the wait.
        if (done()) return;
        lock.lock();
        ++m_waiting;
        m_changed.wait(lock, [&] {
            return m_news != seen ||
                   std::any_of(m_queue.begin(), m_queue.end(), [&](const Task& t) { return t.group == &group; });
        });
        --m_waiting;
    }
}

void CWorkPool::Wake()
{
    {
        const std::lock_guard lock(m_mutex);
        // Raised even with nobody waiting, since a thread between reading m_news and its wait is
        // not counted yet.
        ++m_news;
        if (m_waiting == 0) return;
    }
    m_changed.notify_all();
}

CTaskGroup::~CTaskGroup()
{
    try {
        Wait();
    } catch (...) {
        // Not asked for: the group is going away because its user is ending, maybe on an exception of its own.
    }
}

void CTaskGroup::Submit(std::function<void()> task)
{
    std::size_t number = 0;
    {
        const std::lock_guard lock(m_mutex);
        number = m_submitted++;
        // Counted before it is queued, as the task may end before Enqueue returns.
        ++m_pending;
    }
    try {
        m_pool.Enqueue(*this, [this, number, task = std::move(task)] {
            std::exception_ptr error;
            try {
                task();
            } catch (...) {
                error = std::current_exception();
            }
            EndTask(number, std::move(error));
        });
    } catch (...) {
        const std::lock_guard lock(m_mutex);
        --m_pending;
        throw;
    }
}

void CTaskGroup::EndTask(std::size_t number, std::exception_ptr error)
{
    // The group may be gone as soon as its last task is counted out; the pool outlives it.
    CWorkPool& pool = m_pool;
    {
        const std::lock_guard lock(m_mutex);
        // The earliest submitted failure wins whatever the order of ending: if task 3 fails and
        // then task 1, the error of 1 is kept.
        if (error && (!m_failedTask || number < *m_failedTask)) {
            m_failedTask = number;
            m_error = std::move(error);
        }
        --m_pending;
    }
    pool.Wake();
}

bool CTaskGroup::IsFinished()
{
    const std::lock_guard lock(m_mutex);
    return m_pending == 0;
}

// The error is taken out before it is thrown, so a second Wait does not throw it again. A task
// must not wait for its own group, where it stays pending until it returns.
void CTaskGroup::Wait()
{
    HelpUntil([this] { return IsFinished(); });
    std::exception_ptr error;
    {
        const std::lock_guard lock(m_mutex);
        error = std::exchange(m_error, nullptr);
        m_failedTask.reset();
    }
    if (error) std::rethrow_exception(error);
}

void CTaskGroup::HelpUntil(const std::function<bool()>& done)
{
    m_pool.HelpUntil(*this, done);
}

std::optional<std::size_t> ParseThreadCount(std::string_view text)
{
    std::size_t threads = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), threads);
    // "8" gives 8; an empty text, "0", "-1", "8x" and a number too large give nothing.
    if (error != std::errc() || end != text.data() + text.size() || threads == 0) return std::nullopt;
    return threads;
}

std::size_t DefaultPoolThreads()
{
    if (const char* set = std::getenv("QUILLMERE_THREADS"))
        if (const std::optional<std::size_t> threads = ParseThreadCount(set)) return *threads;
    return UsableCores();
}

} // namespace quillmere
