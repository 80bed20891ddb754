#include "html/search_index.h"

#include "html/even_runs.h"
#include "html/script_numbers.h"
#include "html/search_docs.h"
#include "html/search_tokens.h"
#include "html/spare_objects.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <string_view>

namespace quillmere {

namespace {

// About how many bytes of the outline's text go into one file of terms and one file of texts: the terms come to
// about a quarter of the text, the coded texts to about two thirds, so a file holds some 64 KB and 32 KB.
constexpr std::size_t kTextBytesPerTermFile = 256 * 1024;
constexpr std::size_t kTextBytesPerTextFile = 48 * 1024;
// About how much text one task of the pool reads, and how many sections it reads at a time.
constexpr std::size_t kTextBytesPerTask = 32 * 1024;
// The threads that gather postings at once. The memory a thread frees stays with it; the threads that made the pages
// just before have that memory free.
constexpr std::size_t kMostIndexThreads = 4;
// At most this many tasks, so that the runs of their packed postings, one a file of terms, stay few beside the text.
constexpr std::size_t kMostTasks = 1024;
constexpr std::size_t kSectionsPerRead = 64;
constexpr std::size_t kTextBytesPerBucket = 32;
constexpr std::uint32_t kInHeading = 4;
constexpr std::uint32_t kMostCounted = 3;

std::size_t TextBytes(const COutlineItem& item)
{
    return item.m_nKind == ITEM_HEADING || item.m_nKind == ITEM_TEXT ? item.m_strText.str().size() : 0;
}

// What a gathering task works in, kept for the next tasks (CSpareObjects): the lists grow to the largest task's
// postings, which taken fresh for every task would each time be new pages of the system's.
struct CGatherBuffers {
    std::vector<std::uint32_t> slots; // of each bucket, where its last posting was in pairs
    std::vector<SearchPosting> pairs;
    std::vector<SearchPosting> sorted;
    CSearchDocs docs;
    CSearchTokenizer tokenizer;
};

// Gathers the postings of one task's sections as their tokens come, one section after the other: of every bucket
// that the section's tokens fall in, one posting. A table of one slot a bucket finds the section's posting of a
// bucket: a slot holds where the bucket's last posting is, which is the section's when it is among the section's
// postings and of that bucket, so the table is never cleared and serves task after task.
class TermCollector {
public:
    TermCollector(CGatherBuffers& buffers, std::uint32_t buckets)
        : m_slots(buffers.slots), m_pairs(buffers.pairs), m_sorted(buffers.sorted)
    {
        if (m_slots.size() != buckets) m_slots.assign(buckets, 0);
        m_pairs.clear();
    }

    void Add(std::uint32_t bucket, std::uint32_t section, bool heading)
    {
        if (section != m_section) {
            m_section = section;
            m_sectionStart = m_pairs.size();
        }
        std::uint32_t& at = m_slots[bucket];
        if (at < m_sectionStart || at >= m_pairs.size() || m_pairs[at].first != bucket) {
            at = static_cast<std::uint32_t>(m_pairs.size());
            m_pairs.emplace_back(bucket, section << 3);
        }
        std::uint32_t& posting = m_pairs[at].second;
        if (heading) posting |= kInHeading;
        else if ((posting & kMostCounted) < kMostCounted) ++posting;
    }

    // The postings by bucket, each bucket's in the order they came, which is section order: a stable radix sort,
    // a byte of the bucket at a time.
    const std::vector<SearchPosting>& Finish()
    {
        m_sorted.resize(m_pairs.size());
        for (std::uint32_t shift = 0; shift < 32 && ((m_slots.size() - 1) >> shift) != 0; shift += 8) {
            std::array<std::size_t, 257> at{};
            for (const auto& pair : m_pairs) ++at[(pair.first >> shift & 0xFF) + 1];
            std::partial_sum(at.begin(), at.end(), at.begin());
            for (const auto& pair : m_pairs) m_sorted[at[pair.first >> shift & 0xFF]++] = pair;
            std::swap(m_sorted, m_pairs);
        }
        return m_pairs;
    }

private:
    std::vector<std::uint32_t>& m_slots;
    std::vector<SearchPosting>& m_pairs;
    std::vector<SearchPosting>& m_sorted;
    std::uint32_t m_section = 0xFFFFFFFF;
    std::size_t m_sectionStart = 0; // the section's first posting in m_pairs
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
    counts.terms = std::min<std::size_t>(counts.terms, counts.buckets);
    return counts;
}

std::vector<std::uint32_t> SearchTextFiles(const COutline& outline, CSearchFileCounts files)
{
    return TextFiles(SectionWeights(outline, HeadingPositions(outline)), files);
}

CSearchIndex BuildSearchIndex(const COutline& outline, CSearchFileCounts files, CWorkPool& pool)
{
    const std::vector<COutlineItemList::const_iterator> headingAt = HeadingPositions(outline);
    const std::vector<std::size_t> weights = SectionWeights(outline, headingAt);
    // The tasks of the pool: runs of sections of about kTextBytesPerTask of text.
    const std::size_t bytes = std::accumulate(weights.begin(), weights.end(), std::size_t{0});
    const std::vector<std::size_t> taskFirsts =
        EvenRuns(weights, std::clamp<std::size_t>(bytes / kTextBytesPerTask, 1, kMostTasks));
    const std::size_t tasks = taskFirsts.size() - 1;
    std::vector<std::uint32_t> termFirsts;
    for (std::size_t f = 0; f <= files.terms; ++f)
        termFirsts.push_back(static_cast<std::uint32_t>(std::uint64_t{files.buckets} * f / files.terms));
    CSearchIndex index{headingAt.size(), files.buckets, termFirsts, TextFiles(weights, files),
                       CSearchPostings(termFirsts, tasks)};

    CSpareObjects<CGatherBuffers> spares;
    const std::uint32_t mask = files.buckets - 1;
    pool.Run(tasks, kMostIndexThreads, [&](std::size_t task) {
        std::unique_ptr<CGatherBuffers> buffers = spares.Take();
        TermCollector collector(*buffers, files.buckets);
        CSearchDocs& docs = buffers->docs;
        for (std::size_t first = taskFirsts[task]; first < taskFirsts[task + 1]; first += kSectionsPerRead) {
            docs.Read(outline, headingAt, first, std::min(first + kSectionsPerRead, taskFirsts[task + 1]));
            for (std::size_t k = 0; k < docs.Texts(); ++k) {
                const auto section = static_cast<std::uint32_t>(first + k / 2);
                buffers->tokenizer.ForEach(docs.Text(k),
                                           [&](std::uint32_t hash) { collector.Add(hash & mask, section, k % 2 == 0); });
            }
        }
        index.postings.Store(task, static_cast<std::uint32_t>(taskFirsts[task]), collector.Finish());
        spares.Give(std::move(buffers));
    });
    return index;
}

std::size_t SearchTermsBytes(const CSearchIndex& index, std::size_t f)
{
    return index.postings.Bytes(f);
}

CSearchTerms SearchTermsOf(const CSearchIndex& index, std::size_t f)
{
    return index.postings.Terms(f);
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
