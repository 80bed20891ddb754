#pragma once

#include "outline/text_file_writer.h"

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

// Finishes the pages of one export on worker threads while the writers go on with the next ones: each page's last
// bytes are written on a worker and the pages are committed strictly in the order they were handed over, so a page
// is never given its name before every earlier one is committed or has failed. After a page fails to be written, no
// later page is committed: their unnamed files are dropped.
class CPageCommits {
public:
    // A page handed over, once it is committed (failure empty), refused, or has failed to be written.
    struct Settled {
        std::string path;
        std::optional<std::string> failure;
        bool endsExport = false; // a write error, after which no later page settles
    };

    // Starts threads workers (at least one).
    explicit CPageCommits(std::size_t threads);
    // Drops the pages not committed yet and stops the workers.
    ~CPageCommits();
    CPageCommits(const CPageCommits&) = delete;
    CPageCommits& operator=(const CPageCommits&) = delete;

    // Hands over a page whose bytes are all given; waits while many pages are waiting already, so that the bytes
    // held stay few.
    void Add(CTextFileWriter page);
    // Lists, in its place among the pages, a page that could not be created.
    void AddRefused(std::string path, std::string reason);
    // The pages settled since the last call, in page order; with wait, returns only once every page handed over has
    // settled.
    std::vector<Settled> TakeSettled(bool wait);

private:
    struct Job {
        std::optional<CTextFileWriter> page; // empty for a refused page
        std::string path;
        std::string refusal;
    };
    void Push(Job job);
    void Work();

    const std::size_t m_maxWaiting;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<Job> m_jobs;         // the pages from number m_firstJob on, in page order
    std::size_t m_firstJob = 0;     // the number of the first page in m_jobs
    std::size_t m_nextToWrite = 0;  // the number of the next page a worker takes
    std::size_t m_nextToCommit = 0; // the number of the page whose turn it is to settle
    std::vector<Settled> m_settled; // settled pages not taken yet
    bool m_failed = false;          // a page failed to be written: no later one is committed
    bool m_stopping = false;
    std::vector<std::jthread> m_workers;
};
