// The work pool on its own: its size is what it was made with, exceptions come back in task order, and tasks that
// hand out tasks and wait for them finish on any size of pool.

#include "platform/cores.h"
#include "platform/work_pool.h"
#include "tests/environment.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>

namespace {

// Tasks that wait here until all of them have come. (std::barrier of GCC 12's runtime can miss a wake-up where the
// system has no futex, as on Windows, and hang the test.)
class CMeeting {
public:
    explicit CMeeting(std::size_t count) : m_missing(count) {}
    void ArriveAndWait()
    {
        std::unique_lock lock(m_mutex);
        if (--m_missing == 0) m_allCame.notify_all();
        m_allCame.wait(lock, [&] { return m_missing == 0; });
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_allCame;
    std::size_t m_missing;
};

// The threads that ran tasks, and the most that ran at once.
class CThreadCount {
public:
    void Enter()
    {
        const std::size_t now = ++m_running;
        std::size_t most = m_most.load();
        while (now > most && !m_most.compare_exchange_weak(most, now)) {
        }
        const std::lock_guard lock(m_mutex);
        m_ids.insert(std::this_thread::get_id());
    }
    void Leave() { --m_running; }
    std::size_t Most() const { return m_most.load(); }
    std::size_t Threads()
    {
        const std::lock_guard lock(m_mutex);
        return m_ids.size();
    }
    bool OnlyOn(std::thread::id id)
    {
        const std::lock_guard lock(m_mutex);
        return m_ids == std::set<std::thread::id>{id};
    }

private:
    std::atomic<std::size_t> m_running{0};
    std::atomic<std::size_t> m_most{0};
    std::mutex m_mutex;
    std::set<std::thread::id> m_ids;
};

TEST(WorkPoolTest, RunsOnAsManyThreadsAsItWasMadeWith)
{
    for (const std::size_t size : {std::size_t{1}, std::size_t{2}, std::size_t{5}}) {
        SCOPED_TRACE(size);
        CWorkPool pool(size);
        EXPECT_EQ(pool.Threads(), size);
        // All of them at once: every task waits until the others have come.
        CMeeting meeting(size);
        CThreadCount count;
        pool.Run(size, [&](std::size_t) {
            count.Enter();
            meeting.ArriveAndWait();
            count.Leave();
        });
        EXPECT_EQ(count.Threads(), size);
        // And never more, however many tasks there are, also after a second Run on the same threads.
        for (int round = 0; round < 2; ++round) {
            pool.Run(200, [&](std::size_t) {
                count.Enter();
                std::this_thread::sleep_for(std::chrono::microseconds(200));
                count.Leave();
            });
        }
        EXPECT_LE(count.Most(), size);
        EXPECT_EQ(count.Threads(), size);
    }
}

TEST(WorkPoolTest, APoolOfOneRunsEverythingOnTheWaitingThread)
{
    CWorkPool pool(1);
    CThreadCount count;
    CTaskGroup group(pool);
    for (int i = 0; i < 10; ++i) {
        group.Submit([&] {
            count.Enter();
            count.Leave();
        });
    }
    group.Wait();
    pool.Run(10, [&](std::size_t) {
        count.Enter();
        count.Leave();
    });
    EXPECT_TRUE(count.OnlyOn(std::this_thread::get_id()));
}

TEST(WorkPoolTest, TheExceptionOfTheFirstTaskComesBackAfterAllHaveRun)
{
    for (const std::size_t size : {std::size_t{1}, std::size_t{4}}) {
        SCOPED_TRACE(size);
        CWorkPool pool(size);
        // Task 6 throws first; task 1, lower, throws last, once task 6 has thrown (or at once on one thread, where
        // task 1 runs first).
        std::atomic<bool> sixThrew{false};
        std::atomic<int> ran{0};
        try {
            pool.Run(10, [&](std::size_t i) {
                ++ran;
                if (i == 6) {
                    sixThrew = true;
                    throw std::runtime_error("task 6");
                }
                if (i == 1) {
                    while (size > 1 && !sixThrew) std::this_thread::yield();
                    throw std::runtime_error("task 1");
                }
            });
            ADD_FAILURE() << "nothing thrown";
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "task 1");
        }
        EXPECT_EQ(ran, 10);

        // A group reports by the order tasks were submitted in, whichever ended first.
        CTaskGroup group(pool);
        std::atomic<bool> laterThrew{false};
        std::atomic<int> groupRan{0};
        group.Submit([&] {
            ++groupRan;
            while (size > 1 && !laterThrew) std::this_thread::yield();
            throw std::runtime_error("first");
        });
        group.Submit([&] { ++groupRan; });
        group.Submit([&] {
            ++groupRan;
            laterThrew = true;
            throw std::runtime_error("third");
        });
        try {
            group.Wait();
            ADD_FAILURE() << "nothing thrown";
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "first");
        }
        EXPECT_EQ(groupRan, 3);
        // Once rethrown, it is gone: the group can be used again.
        group.Submit([&] { ++groupRan; });
        EXPECT_NO_THROW(group.Wait());
        EXPECT_EQ(groupRan, 4);
    }
}

// Every thread of the pool busy with a task that hands out tasks and waits for them, several levels deep: each
// waiter runs its own, so all of them end.
TEST(WorkPoolTest, TasksThatWaitForTasksOfTheirOwnFinishOnAnySize)
{
    for (const std::size_t size : {std::size_t{1}, std::size_t{2}, std::size_t{3}}) {
        SCOPED_TRACE(size);
        CWorkPool pool(size);
        std::atomic<int> leaves{0};
        CTaskGroup outer(pool);
        for (int o = 0; o < 6; ++o) {
            outer.Submit([&] {
                pool.Run(4, [&](std::size_t) {
                    CTaskGroup inner(pool);
                    for (int i = 0; i < 3; ++i) inner.Submit([&] { pool.Run(5, [&](std::size_t) { ++leaves; }); });
                    inner.Wait();
                });
            });
        }
        outer.Wait();
        EXPECT_EQ(leaves, 6 * 4 * 3 * 5);
    }
}

// A waiter that waits for a condition sleeps until another thread makes it hold and wakes it.
TEST(WorkPoolTest, HelpUntilWakesWhenAnotherThreadMakesTheConditionHold)
{
    CWorkPool pool(2);
    // The task is of another group, so that the waiter cannot run it itself: the pool's thread runs it.
    CTaskGroup other(pool);
    CTaskGroup waiter(pool);
    std::mutex mutex;
    bool ready = false;
    std::atomic<bool> keepRunning{true};
    other.Submit([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        {
            const std::lock_guard lock(mutex);
            ready = true;
        }
        waiter.Wake();
        // The task goes on, so only the wake-up can end the wait.
        while (keepRunning) std::this_thread::yield();
    });
    waiter.HelpUntil([&] {
        const std::lock_guard lock(mutex);
        return ready;
    });
    keepRunning = false;
    other.Wait();
}

TEST(WorkPoolTest, ThreadCountsFromTheEnvironment)
{
    EXPECT_EQ(ParseThreadCount("3"), std::optional<std::size_t>(3));
    for (const char* bad : {"", "0", "-2", "x", "3x", " 3", "99999999999999999999999"})
        EXPECT_EQ(ParseThreadCount(bad), std::nullopt) << bad;

    const char* before = std::getenv("QUILLMERE_THREADS");
    const std::optional<std::string> saved = before ? std::optional<std::string>(before) : std::nullopt;
    SetEnvironment("QUILLMERE_THREADS", "3");
    EXPECT_EQ(DefaultPoolThreads(), 3U);
    SetEnvironment("QUILLMERE_THREADS", "many");
    EXPECT_EQ(DefaultPoolThreads(), UsableCores()) << "a value that is no thread count is passed over";
    SetEnvironment("QUILLMERE_THREADS", std::nullopt);
    EXPECT_EQ(DefaultPoolThreads(), UsableCores());
    EXPECT_GE(UsableCores(), 1U);
    EXPECT_LE(UsableCores(), std::max(1U, std::thread::hardware_concurrency()));
    if (saved) SetEnvironment("QUILLMERE_THREADS", saved);
}

} // namespace
