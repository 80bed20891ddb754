#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quillmere {

// A posting as a task of the search index gathers it: the bucket, and the section * 8 + 4 when the heading holds a
// token of the bucket + the times the body holds them, at most 3.
using SearchPosting = std::pair<std::uint32_t, std::uint32_t>;

// The buckets of one file of terms, from firstBucket on.
struct CSearchTerms {
    std::uint32_t firstBucket = 0;
    std::string sections; // script numbers: of each bucket, how many sections
    std::string postings; // script numbers, the buckets' postings one after the other: (section - previous section
                          // - 1) * 8 + the flags, the first section counting from -1
};

// The postings of the index as its tasks gather them, each task's kept packed as it leaves them, in one run for
// each file of terms, until the files of terms are made from them. No list is grown per bucket as the tasks come in:
// the postings take about the room of the files they make, in few large blocks, and no task waits for another.
class CSearchPostings {
public:
    // termFirsts: the first bucket of each file of terms, then the number of buckets.
    CSearchPostings(std::vector<std::uint32_t> termFirsts, std::size_t tasks);
    CSearchPostings(CSearchPostings&&) = default;
    CSearchPostings& operator=(CSearchPostings&&) = default;

    // Keeps the postings of a task whose sections begin at firstSection, sorted by bucket and each bucket's by
    // section. Safe on several threads at once, for different tasks.
    void Store(std::size_t task, std::uint32_t firstSection, const std::vector<SearchPosting>& postings);

    // Once every task has stored: the buckets of file f, each bucket's postings in section order. Only reads.
    CSearchTerms Terms(std::size_t f) const;
    // About the bytes of file f's postings.
    std::size_t Bytes(std::size_t f) const;

private:
    // Calls posting(bucket - first bucket of f, section, flags) for every posting of file f, task by task.
    template <typename Posting>
    void ForEach(std::size_t f, Posting posting) const;
    std::string_view Keep(std::string_view packed);

    std::vector<std::uint32_t> m_termFirsts;
    std::vector<std::uint32_t> m_firstSections;  // of each task
    std::vector<std::string_view> m_packed;      // of each task, in m_blocks
    std::vector<std::uint32_t> m_ends;           // of each task, where its run of each file ends in its packed bytes
    std::unique_ptr<std::mutex> m_mutex = std::make_unique<std::mutex>(); // guards the blocks
    std::vector<std::unique_ptr<char[]>> m_blocks;
    std::size_t m_blockUsed = 0;
    std::size_t m_blockSize = 0;
};

} // namespace quillmere
