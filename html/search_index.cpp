#include "html/search_index.h"

#include "html/even_runs.h"
#include "html/script_numbers.h"
#include "html/search_docs.h"
#include "html/search_tokens.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <mutex>
#include <numeric>
#include <optional>
#include <string_view>

namespace quillmere {

namespace {

// About how many bytes of the outline's text go into one file of terms and one file of texts: the terms come to
// about a quarter of the text, the coded texts to about two thirds, so a file holds some 64 KB and 32 KB.
constexpr std::size_t kTextBytesPerTermFile = 256 * 1024;
constexpr std::size_t kTextBytesPerTextFile = 48 * 1024;
// About how much text one task of the pool reads, and how many sections it reads at a time.
constexpr std::size_t kTextBytesPerTask = 32 * 1024;
// The threads that gather postings at once. Each holds its tasks' postings until they are joined, and the memory a
// thread frees stays with it; the threads that made the pages just before have that memory free.
constexpr std::size_t kMostIndexThreads = 4;
constexpr std::size_t kSectionsPerRead = 64;
constexpr std::size_t kTextBytesPerBucket = 32;
constexpr std::uint32_t kInHeading = 4;
constexpr std::uint32_t kMostCounted = 3;

std::size_t TextBytes(const COutlineItem& item)
{
    return item.m_nKind == ITEM_HEADING || item.m_nKind == ITEM_TEXT ? item.m_strText.str().size() : 0;
}

// How many parts the buckets are merged in, each a run of buckets on its own.
constexpr std::size_t kMergeParts = 64;

// A posting of one task: the bucket, and the section * 8 + flags.
using TaskPosting = std::pair<std::uint32_t, std::uint32_t>;

void AppendPosting(std::string& out, std::int64_t previous, std::uint32_t posting)
{
    const std::int64_t section = posting >> 3;
    AppendScriptNumber(out, static_cast<std::uint64_t>(section - previous - 1) * 8 + (posting & 7));
}

// Gathers the postings of one task's sections as their tokens come, one section after the other: of every bucket
// that the section's tokens fall in, one posting. A small table finds the section's posting of a bucket: a slot
// that holds no posting of the section is free, so the table is never cleared, only grown with the biggest
// section.
class TermCollector {
public:
    explicit TermCollector(std::uint32_t buckets) : m_mask(buckets - 1) {}

    void Add(std::uint32_t hash, std::uint32_t section, bool heading)
    {
        if (section != m_section) {
            m_section = section;
            m_sectionStart = m_pairs.size();
        }
        std::uint32_t& posting = m_pairs[Find(hash & m_mask)].second;
        if (heading) posting |= kInHeading;
        else if ((posting & kMostCounted) < kMostCounted) ++posting;
    }

    // The postings by bucket, each bucket's in the order they came, which is section order: a stable radix sort,
    // a byte of the bucket at a time.
    std::vector<TaskPosting> Finish()
    {
        std::vector<TaskPosting> sorted(m_pairs.size());
        for (std::uint32_t shift = 0; shift < 32 && (m_mask >> shift) != 0; shift += 8) {
            std::array<std::size_t, 257> at{};
            for (const auto& pair : m_pairs) ++at[(pair.first >> shift & 0xFF) + 1];
            std::partial_sum(at.begin(), at.end(), at.begin());
            for (const auto& pair : m_pairs) sorted[at[pair.first >> shift & 0xFF]++] = pair;
            std::swap(sorted, m_pairs);
        }
        m_slots = {};
        return std::move(m_pairs);
    }

private:
    static constexpr std::uint32_t kFree = 0xFFFFFFFF;

    // The index in m_pairs of the section's posting of the bucket, added when the section has none.
    std::size_t Find(std::uint32_t bucket)
    {
        for (std::size_t slot = bucket & (m_slots.size() - 1);; slot = (slot + 1) & (m_slots.size() - 1)) {
            const std::uint32_t at = m_slots[slot];
            if (at == kFree || at < m_sectionStart) {
                if (2 * (m_pairs.size() - m_sectionStart + 1) > m_slots.size()) {
                    Grow();
                    return Find(bucket);
                }
                m_slots[slot] = static_cast<std::uint32_t>(m_pairs.size());
                m_pairs.emplace_back(bucket, m_section << 3);
                return m_pairs.size() - 1;
            }
            if (m_pairs[at].first == bucket) return at;
        }
    }

    // Twice the slots, with the section's postings put back.
    void Grow()
    {
        m_slots.assign(2 * m_slots.size(), kFree);
        for (std::size_t p = m_sectionStart; p < m_pairs.size(); ++p) {
            std::size_t slot = m_pairs[p].first & (m_slots.size() - 1);
            while (m_slots[slot] != kFree) slot = (slot + 1) & (m_slots.size() - 1);
            m_slots[slot] = static_cast<std::uint32_t>(p);
        }
    }

    const std::uint32_t m_mask;
    std::uint32_t m_section = kFree;
    std::size_t m_sectionStart = 0;            // the section's first posting in m_pairs
    std::vector<std::uint32_t> m_slots = std::vector<std::uint32_t>(256, kFree);
    std::vector<TaskPosting> m_pairs;
};

// Joins the tasks' postings into the buckets of the whole index, task by task in task order, which is section
// order, as the tasks come in. The buckets are kept in parts, runs of buckets each joined on its own: a thread that
// offers a task goes through the parts, and in each that no other thread holds joins every task that is next in
// the part's turn. A task's postings are dropped once every part has joined them.
class CTermMerger {
public:
    CTermMerger(std::size_t tasks, std::uint32_t buckets)
        : m_buckets(buckets), m_perPart((buckets + kMergeParts - 1) / kMergeParts), m_merged(buckets),
          m_waiting(tasks), m_partsLeft(tasks)
    {
    }

    void Offer(std::size_t task, std::vector<TaskPosting> postings)
    {
        {
            std::lock_guard lock(m_mutex);
            m_waiting[task] = std::move(postings);
            m_partsLeft[task] = kMergeParts;
        }
        for (std::size_t k = 0; k < kMergeParts; ++k) {
            const std::size_t p = (task + k) % kMergeParts;
            Part& part = m_parts[p];
            // A thread that finds the part held leaves the task to the one holding it, which looks again after it
            // lets go.
            while (part.mutex.try_lock()) {
                while (const std::vector<TaskPosting>* next = Ready(part.next)) {
                    Merge(p, *next);
                    Done(part.next++);
                }
                part.mutex.unlock();
                if (Ready(part.next) == nullptr) break;
            }
        }
    }

    // Once every task is offered: the buckets.
    std::vector<CSearchBucket> Take() { return std::move(m_merged); }

private:
    struct Part {
        std::mutex mutex;
        // The next task to join: changed by the thread that holds the part, and looked at by one that has let go of
        // it, to see whether a task came meanwhile.
        std::atomic<std::size_t> next{0};
    };

    // The postings of the task, when it has been offered and is not dropped; else null.
    const std::vector<TaskPosting>* Ready(std::size_t task)
    {
        std::lock_guard lock(m_mutex);
        return task < m_waiting.size() && m_waiting[task] ? &*m_waiting[task] : nullptr;
    }
    void Done(std::size_t task)
    {
        std::lock_guard lock(m_mutex);
        if (--m_partsLeft[task] == 0) m_waiting[task].reset();
    }

    // Joins the task's postings of part p, which stand together in the task's order of buckets.
    void Merge(std::size_t p, const std::vector<TaskPosting>& postings)
    {
        const auto from = static_cast<std::uint32_t>(p * m_perPart);
        const auto to = static_cast<std::uint32_t>(std::min<std::size_t>(m_buckets, (p + 1) * m_perPart));
        auto it = std::lower_bound(postings.begin(), postings.end(), TaskPosting{from, 0},
                                   [](const TaskPosting& a, const TaskPosting& b) { return a.first < b.first; });
        for (; it != postings.end() && it->first < to; ++it) {
            CSearchBucket& bucket = m_merged[it->first];
            const std::int64_t previous = bucket.sections == 0 ? -1 : std::int64_t{bucket.last};
            AppendPosting(bucket.postings, previous, it->second);
            bucket.last = it->second >> 3;
            ++bucket.sections;
        }
    }

    const std::uint32_t m_buckets;
    const std::size_t m_perPart;
    std::vector<CSearchBucket> m_merged; // each part's run of buckets is written by one thread at a time
    std::vector<Part> m_parts = std::vector<Part>(kMergeParts);
    std::mutex m_mutex;                                            // guards the two below
    std::vector<std::optional<std::vector<TaskPosting>>> m_waiting; // the tasks offered and not dropped yet
    std::vector<std::size_t> m_partsLeft;                          // of each task, the parts that have not joined it
};

// The weight of each section: the bytes of its heading and its body.
std::vector<std::size_t> SectionWeights(const COutline& outline, const std::vector<COutlineItemList::const_iterator>& headingAt)
{
    std::vector<std::size_t> weights(headingAt.size(), 0);
    std::size_t section = 0;
    for (auto it = outline.m_items.begin(); it != outline.m_items.end(); ++it) {
        if (section + 1 < headingAt.size() && it == headingAt[section + 1]) ++section;
        if (!weights.empty()) weights[section] += TextBytes(**it) + 1;
    }
    return weights;
}

std::vector<std::uint32_t> TextFiles(const std::vector<std::size_t>& weights, CSearchFileCounts files)
{
    const std::vector<std::size_t> firsts = EvenRuns(weights, files.texts);
    return std::vector<std::uint32_t>(firsts.begin(), firsts.end());
}

} // namespace

CSearchFileCounts SearchFileCounts(const COutline& outline)
{
    std::size_t bytes = 0;
    for (const auto& item : outline.m_items) bytes += TextBytes(*item);
    CSearchFileCounts counts;
    counts.terms = std::max<std::size_t>(1, (bytes + kTextBytesPerTermFile - 1) / kTextBytesPerTermFile);
    counts.texts = std::clamp<std::size_t>((bytes + kTextBytesPerTextFile - 1) / kTextBytesPerTextFile, 1,
                                           std::max<std::size_t>(1, outline.m_headings.size()));
    // About a bucket for every 32 bytes of text: few tokens share one, and ever new tokens fill no more.
    while (counts.buckets < kMostSearchBuckets && counts.buckets * kTextBytesPerBucket < bytes) counts.buckets *= 2;
    return counts;
}

std::vector<std::uint32_t> SearchTextFiles(const COutline& outline, CSearchFileCounts files)
{
    return TextFiles(SectionWeights(outline, HeadingPositions(outline)), files);
}

CSearchIndex BuildSearchIndex(const COutline& outline, CSearchFileCounts files, CWorkPool& pool)
{
    const std::vector<COutlineItemList::const_iterator> headingAt = HeadingPositions(outline);
    CSearchIndex index;
    index.sections = headingAt.size();
    index.buckets = files.buckets;
    const std::vector<std::size_t> weights = SectionWeights(outline, headingAt);
    index.textFirsts = TextFiles(weights, files);
    // The tasks of the pool: runs of sections of about kTextBytesPerTask of text.
    const std::size_t bytes = std::accumulate(weights.begin(), weights.end(), std::size_t{0});
    const std::vector<std::size_t> taskFirsts = EvenRuns(weights, std::max<std::size_t>(1, bytes / kTextBytesPerTask));

    CTermMerger merger(taskFirsts.size() - 1, files.buckets);
    pool.Run(taskFirsts.size() - 1, kMostIndexThreads, [&](std::size_t task) {
        TermCollector collector(files.buckets);
        CSearchTokenizer tokenizer;
        CSearchDocs docs;
        for (std::size_t first = taskFirsts[task]; first < taskFirsts[task + 1]; first += kSectionsPerRead) {
            docs.Read(outline, headingAt, first, std::min(first + kSectionsPerRead, taskFirsts[task + 1]));
            for (std::size_t k = 0; k < docs.Texts(); ++k) {
                const auto section = static_cast<std::uint32_t>(first + k / 2);
                tokenizer.ForEach(docs.Text(k), [&](std::uint32_t hash) { collector.Add(hash, section, k % 2 == 0); });
            }
        }
        merger.Offer(task, collector.Finish());
    });
    index.postings = merger.Take();
    std::vector<std::size_t> termWeights;
    termWeights.reserve(index.postings.size());
    for (const CSearchBucket& bucket : index.postings) termWeights.push_back(bucket.postings.size() + 1);
    const std::vector<std::size_t> termFirsts = EvenRuns(termWeights, files.terms);
    index.termFirsts.assign(termFirsts.begin(), termFirsts.end());
    return index;
}

std::size_t SearchTermsBytes(const CSearchIndex& index, std::size_t f)
{
    std::size_t size = 0;
    for (std::uint32_t b = index.termFirsts[f]; b < index.termFirsts[f + 1]; ++b) size += index.postings[b].postings.size();
    return size;
}

CSearchTerms SearchTermsOf(const CSearchIndex& index, std::size_t f)
{
    CSearchTerms terms;
    terms.firstBucket = index.termFirsts[f];
    terms.postings.reserve(SearchTermsBytes(index, f));
    for (std::uint32_t b = index.termFirsts[f]; b < index.termFirsts[f + 1]; ++b) {
        AppendScriptNumber(terms.sections, index.postings[b].sections);
        terms.postings += index.postings[b].postings;
    }
    return terms;
}

void DropSearchTerms(CSearchIndex& index, std::size_t f)
{
    for (std::uint32_t b = index.termFirsts[f]; b < index.termFirsts[f + 1]; ++b) index.postings[b] = {};
}

CCodedTexts SearchTexts(const COutline& outline, const std::vector<COutlineItemList::const_iterator>& headingAt,
                        std::size_t first, std::size_t end, CTextCoder& coder)
{
    CSearchDocs docs;
    docs.Read(outline, headingAt, first, end);
    std::vector<std::string_view> texts;
    texts.reserve(docs.Texts());
    for (std::size_t k = 0; k < docs.Texts(); ++k) texts.push_back(docs.Text(k));
    return coder.Code(texts);
}

} // namespace quillmere
