#include "html/search_index.h"

#include "convert/work_pool.h"
#include "html/even_runs.h"
#include "html/script_numbers.h"
#include "html/search_docs.h"
#include "html/search_tokens.h"

#include <algorithm>
#include <array>
#include <mutex>
#include <numeric>
#include <optional>
#include <string_view>

namespace {

// About how many bytes of the outline's text go into one file of terms and one file of texts: the terms come to
// about a quarter of the text, the coded texts to about two thirds, so a file holds some 64 KB and 32 KB.
constexpr std::size_t kTextBytesPerTermFile = 256 * 1024;
constexpr std::size_t kTextBytesPerTextFile = 48 * 1024;
// About how much text one task of the pool reads, and how many sections it reads at a time.
constexpr std::size_t kTextBytesPerTask = 128 * 1024;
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

// The buckets of one task's sections in order, each with its postings, which come in section order: the first as
// section * 8 + flags, the others as script numbers counted from the one before, as the files hold them.
struct TaskTerms {
    std::vector<std::uint32_t> bucket;    // the buckets that some section of the task has a token of, in order
    std::vector<std::uint32_t> first;     // of each, its first posting
    std::vector<std::uint32_t> last;      // of each, the section of its last posting
    std::vector<std::uint32_t> count;     // of each, how many postings
    std::string rest;                     // of each, the postings after the first, written
    std::vector<std::uint32_t> restAt;    // where each one's begin in rest, and the end
};

void AppendPosting(std::string& out, std::int64_t previous, std::uint32_t posting)
{
    const std::int64_t section = posting >> 3;
    AppendScriptNumber(out, static_cast<std::uint64_t>(section - previous - 1) * 8 + (posting & 7));
}

// Gathers the postings of one task's sections as their tokens come, one section after the other: of every bucket,
// the last section that met it and that section's posting.
class TermCollector {
public:
    explicit TermCollector(std::uint32_t buckets)
        : m_mask(buckets - 1), m_lastSection(buckets, kNone), m_lastPair(buckets, 0)
    {
    }

    void Add(std::uint32_t hash, std::uint32_t section, bool heading)
    {
        const std::uint32_t bucket = hash & m_mask;
        if (m_lastSection[bucket] != section) {
            m_lastSection[bucket] = section;
            m_lastPair[bucket] = static_cast<std::uint32_t>(m_pairs.size());
            m_pairs.emplace_back(bucket, section << 3);
        }
        std::uint32_t& posting = m_pairs[m_lastPair[bucket]].second;
        if (heading) posting |= kInHeading;
        else if ((posting & kMostCounted) < kMostCounted) ++posting;
    }

    TaskTerms Finish()
    {
        // By bucket, each bucket's postings in the order they came, which is section order: a stable radix sort,
        // a byte of the bucket at a time.
        std::vector<std::pair<std::uint32_t, std::uint32_t>> sorted(m_pairs.size());
        for (std::uint32_t shift = 0; shift < 32 && (m_mask >> shift) != 0; shift += 8) {
            std::array<std::size_t, 257> at{};
            for (const auto& pair : m_pairs) ++at[(pair.first >> shift & 0xFF) + 1];
            std::partial_sum(at.begin(), at.end(), at.begin());
            for (const auto& pair : m_pairs) sorted[at[pair.first >> shift & 0xFF]++] = pair;
            std::swap(sorted, m_pairs);
        }
        sorted = {};
        TaskTerms terms;
        for (std::size_t p = 0; p < m_pairs.size(); ++p) {
            if (p == 0 || m_pairs[p].first != m_pairs[p - 1].first) {
                terms.bucket.push_back(m_pairs[p].first);
                terms.first.push_back(m_pairs[p].second);
                terms.count.push_back(0);
                terms.last.push_back(0);
                terms.restAt.push_back(static_cast<std::uint32_t>(terms.rest.size()));
            } else {
                AppendPosting(terms.rest, m_pairs[p - 1].second >> 3, m_pairs[p].second);
            }
            ++terms.count.back();
            terms.last.back() = m_pairs[p].second >> 3;
        }
        terms.restAt.push_back(static_cast<std::uint32_t>(terms.rest.size()));
        m_pairs = {};
        return terms;
    }

private:
    static constexpr std::uint32_t kNone = 0xFFFFFFFF;

    const std::uint32_t m_mask;
    std::vector<std::uint32_t> m_lastSection;                      // of every bucket
    std::vector<std::uint32_t> m_lastPair;                         // of every bucket, in m_pairs
    std::vector<std::pair<std::uint32_t, std::uint32_t>> m_pairs; // bucket, section * 8 + flags
};

// One bucket of the whole index, with every task's postings joined.
struct MergedTerm {
    std::string postings;
    std::uint32_t sections = 0;
    std::int64_t last = -1; // the section of its last posting
};

// Joins the tasks' terms into the buckets of the whole index, task by task in task order, which is section order,
// as the tasks come in. The buckets are kept in parts, runs of buckets each joined on its own: a thread that offers
// a task goes through the parts, and in each that no other thread holds joins every task that is next in the
// part's turn. A task's terms are dropped once every part has joined them.
class CTermMerger {
public:
    CTermMerger(std::size_t tasks, std::uint32_t buckets)
        : m_buckets(buckets), m_perPart((buckets + kMergeParts - 1) / kMergeParts), m_merged(buckets),
          m_waiting(tasks), m_partsLeft(tasks)
    {
    }

    void Offer(std::size_t task, TaskTerms terms)
    {
        {
            std::lock_guard lock(m_mutex);
            m_waiting[task] = std::move(terms);
            m_partsLeft[task] = kMergeParts;
        }
        for (std::size_t k = 0; k < kMergeParts; ++k) {
            const std::size_t p = (task + k) % kMergeParts;
            Part& part = m_parts[p];
            // A thread that finds the part held leaves the task to the one holding it, which looks again after it
            // lets go.
            while (part.mutex.try_lock()) {
                while (const TaskTerms* next = Ready(part.next)) {
                    Merge(p, *next);
                    Done(part.next++);
                }
                part.mutex.unlock();
                if (Ready(part.next) == nullptr) break;
            }
        }
    }

    // Once every task is offered: the buckets in order, cut into files of about equal weight.
    std::vector<CSearchTerms> Files(std::size_t files)
    {
        std::vector<std::size_t> weights;
        weights.reserve(m_merged.size());
        for (const MergedTerm& term : m_merged) weights.push_back(term.postings.size() + 1);
        const std::vector<std::size_t> firsts = EvenRuns(weights, files);
        std::vector<CSearchTerms> out(files);
        RunTasks(files, PoolThreads(), [&](std::size_t f) {
            CSearchTerms& terms = out[f];
            terms.firstBucket = static_cast<std::uint32_t>(firsts[f]);
            for (std::size_t b = firsts[f]; b < firsts[f + 1]; ++b) {
                AppendScriptNumber(terms.sections, m_merged[b].sections);
                terms.postings += m_merged[b].postings;
                m_merged[b] = {};
            }
        });
        return out;
    }

private:
    struct Part {
        std::mutex mutex;
        std::size_t next = 0; // the next task to join
    };

    // The terms of the task, when it has been offered and is not dropped; else null.
    const TaskTerms* Ready(std::size_t task)
    {
        std::lock_guard lock(m_mutex);
        return task < m_waiting.size() && m_waiting[task] ? &*m_waiting[task] : nullptr;
    }
    void Done(std::size_t task)
    {
        std::lock_guard lock(m_mutex);
        if (--m_partsLeft[task] == 0) m_waiting[task].reset();
    }

    // Joins the task's buckets of part p, which stand together in the task's order of buckets.
    void Merge(std::size_t p, const TaskTerms& task)
    {
        const auto from = static_cast<std::uint32_t>(p * m_perPart);
        const auto to = static_cast<std::uint32_t>(std::min<std::size_t>(m_buckets, (p + 1) * m_perPart));
        const auto begin = std::lower_bound(task.bucket.begin(), task.bucket.end(), from);
        for (std::size_t i = static_cast<std::size_t>(begin - task.bucket.begin());
             i < task.bucket.size() && task.bucket[i] < to; ++i) {
            MergedTerm& term = m_merged[task.bucket[i]];
            AppendPosting(term.postings, term.last, task.first[i]);
            term.postings.append(task.rest, task.restAt[i], task.restAt[i + 1] - task.restAt[i]);
            term.last = task.last[i];
            term.sections += task.count[i];
        }
    }

    const std::uint32_t m_buckets;
    const std::size_t m_perPart;
    std::vector<MergedTerm> m_merged; // by bucket; each part's run of buckets is written by one thread at a time
    std::vector<Part> m_parts = std::vector<Part>(kMergeParts);
    std::mutex m_mutex;                              // guards the two below
    std::vector<std::optional<TaskTerms>> m_waiting; // the tasks offered and not dropped yet
    std::vector<std::size_t> m_partsLeft;            // of each task, the parts that have not joined it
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

CSearchIndex BuildSearchIndex(const COutline& outline, CSearchFileCounts files)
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
    RunTasks(taskFirsts.size() - 1, PoolThreads(), [&](std::size_t task) {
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
    index.terms = merger.Files(files.terms);
    return index;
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
