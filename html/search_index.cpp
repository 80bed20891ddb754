#include "html/search_index.h"

#include "convert/work_pool.h"
#include "html/even_runs.h"
#include "html/script_numbers.h"
#include "html/search_docs.h"
#include "html/search_fold.h"
#include "html/search_tokens.h"

#include <algorithm>
#include <mutex>
#include <numeric>
#include <optional>
#include <string_view>
#include <unordered_map>

namespace {

// About how many bytes of the outline's text go into one file of terms and one file of texts: the terms come to
// about a quarter of the text, the coded texts to about two thirds, so a file holds some 64 KB and 32 KB.
constexpr std::size_t kTextBytesPerTermFile = 256 * 1024;
constexpr std::size_t kTextBytesPerTextFile = 48 * 1024;
// About how much text one task of the pool reads, and how many sections it reads at a time.
constexpr std::size_t kTextBytesPerTask = 128 * 1024;
constexpr std::size_t kSectionsPerRead = 64;
constexpr std::uint32_t kInHeading = 4;
constexpr std::uint32_t kMostCounted = 3;

std::size_t TextBytes(const COutlineItem& item)
{
    return item.m_nKind == ITEM_HEADING || item.m_nKind == ITEM_TEXT ? item.m_strText.str().size() : 0;
}

struct TokenHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

// How many parts the tokens are merged in, each on its own; a token's part follows from its number or its text.
constexpr std::size_t kMergeParts = 64;

// The tokens of one task's sections, each with its postings, which come in section order: the first as section * 8
// + flags, the others as script numbers counted from the one before, as the files hold them. A token is its number
// (TermCollector), or, for the few long ones, its text.
struct TaskTerms {
    std::vector<std::uint64_t> key;       // of each token, its number, or 0 for a long token
    std::string longTokens;               // the texts of the long tokens in UTF-8, one after the other
    std::vector<std::uint32_t> longAt;    // of each token, where its text begins in longTokens, and the end
    std::vector<std::uint32_t> first;     // of each token, its first posting
    std::vector<std::uint32_t> last;      // of each token, the section of its last posting
    std::vector<std::uint32_t> count;     // of each token, how many postings
    std::string rest;                     // of each token, the postings after the first, written
    std::vector<std::uint32_t> restAt;    // where each token's begin in rest, and the end
    std::vector<std::uint32_t> byPart;    // the tokens grouped by merge part
    std::vector<std::uint32_t> partAt;    // where each part's begin in byPart, and the end

    std::string_view LongToken(std::size_t i) const
    {
        return std::string_view(longTokens).substr(longAt[i], longAt[i + 1] - longAt[i]);
    }
};

void AppendPosting(std::string& out, std::int64_t previous, std::uint32_t posting)
{
    const std::int64_t section = posting >> 3;
    AppendScriptNumber(out, static_cast<std::uint64_t>(section - previous - 1) * 8 + (posting & 7));
}

std::string Utf8(std::u32string_view characters)
{
    std::string out;
    for (const char32_t c : characters) AppendUtf8(out, c);
    return out;
}

constexpr std::uint64_t kWide = 1ULL << 63;

// The number of a token: of three characters or fewer, 21 bits each with the top bit set; of eight ASCII letters or
// fewer, a byte each. No token holds character 0, so the numbers of two tokens differ. 0 for a longer token.
std::uint64_t TokenNumber(std::u32string_view token)
{
    if (token.size() <= 3) {
        std::uint64_t key = kWide;
        for (std::size_t i = 0; i < token.size(); ++i) key |= static_cast<std::uint64_t>(token[i]) << (21 * i);
        return key;
    }
    if (token.size() > 8) return 0;
    std::uint64_t key = 0;
    for (std::size_t i = token.size(); i-- > 0;) {
        if (token[i] >= 0x80) return 0;
        key = key << 8 | token[i];
    }
    return key;
}

std::string TokenText(std::uint64_t key)
{
    std::u32string characters;
    if ((key & kWide) != 0) {
        for (key &= ~kWide; key != 0; key >>= 21) characters += static_cast<char32_t>(key & 0x1FFFFF);
    } else {
        for (; key != 0; key >>= 8) characters += static_cast<char32_t>(key & 0xFF);
    }
    return Utf8(characters);
}

std::size_t NumberHash(std::uint64_t key)
{
    return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ULL) >> 20);
}

// The indices 0 to keys.size() - 1 grouped by their key, below groups, in order within each group; at receives
// where each group begins, and the end.
std::vector<std::uint32_t> Grouped(const std::vector<std::uint32_t>& keys, std::size_t groups, std::vector<std::uint32_t>& at)
{
    at.assign(groups + 1, 0);
    for (const std::uint32_t k : keys) ++at[k + 1];
    std::partial_sum(at.begin(), at.end(), at.begin());
    std::vector<std::uint32_t> out(keys.size());
    std::vector<std::uint32_t> next(at.begin(), at.end() - 1);
    for (std::size_t i = 0; i < keys.size(); ++i) out[next[keys[i]]++] = static_cast<std::uint32_t>(i);
    return out;
}

// Open addressing on the numbers of the tokens, doubled when half full.
class NumberedIds {
public:
    std::uint32_t* Find(std::uint64_t key, bool& added)
    {
        if (2 * (m_size + 1) > m_keys.size()) Grow();
        for (std::size_t i = NumberHash(key) & (m_keys.size() - 1);; i = (i + 1) & (m_keys.size() - 1)) {
            if (m_keys[i] == key) {
                added = false;
                return &m_ids[i];
            }
            if (m_keys[i] == 0) {
                m_keys[i] = key;
                ++m_size;
                added = true;
                return &m_ids[i];
            }
        }
    }
    template <typename Each>
    void ForEach(Each each) const
    {
        for (std::size_t i = 0; i < m_keys.size(); ++i)
            if (m_keys[i] != 0) each(m_keys[i], m_ids[i]);
    }

private:
    void Grow()
    {
        std::vector<std::uint64_t> keys(std::max<std::size_t>(1024, 2 * m_keys.size()), 0);
        std::vector<std::uint32_t> ids(keys.size());
        std::swap(keys, m_keys);
        std::swap(ids, m_ids);
        for (std::size_t i = 0; i < keys.size(); ++i) {
            if (keys[i] == 0) continue;
            std::size_t s = NumberHash(keys[i]) & (m_keys.size() - 1);
            while (m_keys[s] != 0) s = (s + 1) & (m_keys.size() - 1);
            m_keys[s] = keys[i];
            m_ids[s] = ids[i];
        }
    }

    std::vector<std::uint64_t> m_keys;
    std::vector<std::uint32_t> m_ids;
    std::size_t m_size = 0;
};

// Gathers the postings of one task's sections as their tokens come.
class TermCollector {
public:
    void Add(std::u32string_view token, std::uint32_t section, bool heading)
    {
        std::uint32_t& last = m_last[Id(token)];
        if (last == kNone || m_pairs[last].second >> 3 != section) {
            last = static_cast<std::uint32_t>(m_pairs.size());
            m_pairs.emplace_back(static_cast<std::uint32_t>(&last - m_last.data()), section << 3);
        }
        std::uint32_t& posting = m_pairs[last].second;
        if (heading) posting |= kInHeading;
        else if ((posting & kMostCounted) < kMostCounted) ++posting;
    }

    TaskTerms Finish()
    {
        const std::size_t n = m_last.size();
        TaskTerms terms;
        terms.key.assign(n, 0);
        m_short.ForEach([&](std::uint64_t key, std::uint32_t id) { terms.key[id] = key; });
        std::vector<std::string_view> longText(n);
        for (const auto& [token, id] : m_long) longText[id] = token;
        terms.longAt.reserve(n + 1);
        std::vector<std::uint32_t> parts(n);
        for (std::size_t t = 0; t < n; ++t) {
            terms.longAt.push_back(static_cast<std::uint32_t>(terms.longTokens.size()));
            terms.longTokens += longText[t];
            const std::size_t hash = terms.key[t] != 0 ? NumberHash(terms.key[t]) : TokenHash{}(longText[t]);
            parts[t] = static_cast<std::uint32_t>(hash % kMergeParts);
        }
        terms.longAt.push_back(static_cast<std::uint32_t>(terms.longTokens.size()));
        terms.byPart = Grouped(parts, kMergeParts, terms.partAt);
        // The postings by token, each token's in the order they came, which is section order.
        std::vector<std::uint32_t> ids(m_pairs.size());
        for (std::size_t p = 0; p < m_pairs.size(); ++p) ids[p] = m_pairs[p].first;
        std::vector<std::uint32_t> at;
        const std::vector<std::uint32_t> pairsByToken = Grouped(ids, n, at);
        terms.first.resize(n);
        terms.last.resize(n);
        terms.count.resize(n);
        terms.restAt.reserve(n + 1);
        for (std::size_t t = 0; t < n; ++t) {
            const auto posting = [&](std::uint32_t k) { return m_pairs[pairsByToken[k]].second; };
            terms.first[t] = posting(at[t]);
            terms.last[t] = posting(at[t + 1] - 1) >> 3;
            terms.count[t] = at[t + 1] - at[t];
            terms.restAt.push_back(static_cast<std::uint32_t>(terms.rest.size()));
            for (std::uint32_t k = at[t] + 1; k < at[t + 1]; ++k) AppendPosting(terms.rest, posting(k - 1) >> 3, posting(k));
        }
        terms.restAt.push_back(static_cast<std::uint32_t>(terms.rest.size()));
        return terms;
    }

private:
    std::uint32_t Id(std::u32string_view token)
    {
        const auto next = static_cast<std::uint32_t>(m_last.size());
        const std::uint64_t key = TokenNumber(token);
        if (key != 0) {
            bool added = false;
            std::uint32_t* id = m_short.Find(key, added);
            if (added) {
                *id = next;
                m_last.push_back(kNone);
            }
            return *id;
        }
        const auto [it, added] = m_long.try_emplace(Utf8(token), next);
        if (added) m_last.push_back(kNone);
        return it->second;
    }

    static constexpr std::uint32_t kNone = 0xFFFFFFFF;
    NumberedIds m_short;
    std::unordered_map<std::string, std::uint32_t, TokenHash, std::equal_to<>> m_long;
    std::vector<std::uint32_t> m_last; // by token id: its last posting in m_pairs
    std::vector<std::pair<std::uint32_t, std::uint32_t>> m_pairs; // token id, section * 8 + flags
};

// One token of the whole index, with every task's postings joined.
struct MergedTerm {
    std::string token;
    std::string postings;
    std::uint32_t sections = 0;
    std::int64_t last = -1; // the section of its last posting
};

// Joins the tasks' terms into the terms of the whole index, task by task in task order, which is section order, as
// the tasks come in. The tokens are kept in parts, by their number or text, and each part is joined on its own: a
// thread that offers a task goes through the parts, and in each that no other thread holds joins every task that
// is next in the part's turn. A task's terms are dropped once every part has joined them.
class CTermMerger {
public:
    explicit CTermMerger(std::size_t tasks) : m_waiting(tasks), m_partsLeft(tasks) {}

    void Offer(std::size_t task, TaskTerms terms)
    {
        {
            std::lock_guard lock(m_mutex);
            m_waiting[task] = std::move(terms);
            m_partsLeft[task] = kMergeParts;
        }
        for (std::size_t k = 0; k < kMergeParts; ++k) {
            Part& part = m_parts[(task + k) % kMergeParts];
            // A thread that finds the part held leaves the task to the one holding it, which looks again after it
            // lets go.
            while (part.mutex.try_lock()) {
                while (const TaskTerms* next = Ready(part.next)) {
                    Merge(part, (task + k) % kMergeParts, *next);
                    Done(part.next++);
                }
                part.mutex.unlock();
                if (Ready(part.next) == nullptr) break;
            }
        }
    }

    // Once every task is offered: the terms in token order, cut into files of about equal weight.
    std::vector<CSearchTerms> Files(std::size_t files)
    {
        std::vector<MergedTerm*> all;
        for (Part& part : m_parts)
            for (MergedTerm& term : part.merged) all.push_back(&term);
        std::sort(all.begin(), all.end(), [](const MergedTerm* a, const MergedTerm* b) { return a->token < b->token; });
        // A token goes into the file its weight begins in.
        std::vector<std::size_t> weights;
        weights.reserve(all.size());
        for (const MergedTerm* term : all) weights.push_back(term->token.size() + term->postings.size() + 1);
        const std::vector<std::size_t> firsts = EvenRuns(weights, files);
        std::vector<CSearchTerms> out(files);
        RunTasks(files, PoolThreads(), [&](std::size_t f) {
            CSearchTerms& terms = out[f];
            for (std::size_t t = firsts[f]; t < firsts[f + 1]; ++t) {
                MergedTerm& term = *all[t];
                terms.tokens += term.token;
                terms.tokens += ' ';
                AppendScriptNumber(terms.sections, term.sections);
                terms.postings += term.postings;
                term = {};
            }
        });
        return out;
    }

private:
    struct Part {
        std::mutex mutex;
        std::size_t next = 0; // the next task to join
        NumberedIds numbered;
        std::unordered_map<std::string, std::uint32_t, TokenHash, std::equal_to<>> named;
        std::vector<MergedTerm> merged;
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

    static void Merge(Part& part, std::size_t p, const TaskTerms& task)
    {
        for (std::uint32_t k = task.partAt[p]; k < task.partAt[p + 1]; ++k) {
            const std::uint32_t i = task.byPart[k];
            const auto next = static_cast<std::uint32_t>(part.merged.size());
            bool added = false;
            std::uint32_t at = next;
            if (task.key[i] != 0) {
                std::uint32_t* id = part.numbered.Find(task.key[i], added);
                if (added) *id = next;
                at = *id;
            } else {
                const auto [it, fresh] = part.named.try_emplace(std::string(task.LongToken(i)), next);
                added = fresh;
                at = it->second;
            }
            if (added)
                part.merged.push_back(
                    {task.key[i] != 0 ? TokenText(task.key[i]) : std::string(task.LongToken(i)), {}, 0, -1});
            MergedTerm& term = part.merged[at];
            AppendPosting(term.postings, term.last, task.first[i]);
            term.postings.append(task.rest, task.restAt[i], task.restAt[i + 1] - task.restAt[i]);
            term.last = task.last[i];
            term.sections += task.count[i];
        }
    }

    std::vector<Part> m_parts = std::vector<Part>(kMergeParts);
    std::mutex m_mutex;                              // guards the two below
    std::vector<std::optional<TaskTerms>> m_waiting; // the tasks offered and not dropped yet
    std::vector<std::size_t> m_partsLeft;            // of each task, the parts that have not joined it
};

} // namespace

CSearchFileCounts SearchFileCounts(const COutline& outline)
{
    std::size_t bytes = 0;
    for (const auto& item : outline.m_items) bytes += TextBytes(*item);
    CSearchFileCounts counts;
    counts.terms = std::max<std::size_t>(1, (bytes + kTextBytesPerTermFile - 1) / kTextBytesPerTermFile);
    counts.texts = std::clamp<std::size_t>((bytes + kTextBytesPerTextFile - 1) / kTextBytesPerTextFile, 1,
                                           std::max<std::size_t>(1, outline.m_headings.size()));
    return counts;
}

namespace {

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

std::vector<std::uint32_t> SearchTextFiles(const COutline& outline, CSearchFileCounts files)
{
    return TextFiles(SectionWeights(outline, HeadingPositions(outline)), files);
}

CSearchIndex BuildSearchIndex(const COutline& outline, CSearchFileCounts files)
{
    const std::vector<COutlineItemList::const_iterator> headingAt = HeadingPositions(outline);
    CSearchIndex index;
    index.sections = headingAt.size();
    const std::vector<std::size_t> weights = SectionWeights(outline, headingAt);
    index.textFirsts = TextFiles(weights, files);
    // The tasks of the pool: runs of sections of about kTextBytesPerTask of text.
    const std::size_t bytes = std::accumulate(weights.begin(), weights.end(), std::size_t{0});
    const std::vector<std::size_t> taskFirsts = EvenRuns(weights, std::max<std::size_t>(1, bytes / kTextBytesPerTask));

    CTermMerger merger(taskFirsts.size() - 1);
    RunTasks(taskFirsts.size() - 1, PoolThreads(), [&](std::size_t task) {
        TermCollector collector;
        CSearchTokenizer tokenizer;
        CSearchDocs docs;
        std::u32string characters;
        for (std::size_t first = taskFirsts[task]; first < taskFirsts[task + 1]; first += kSectionsPerRead) {
            docs.Read(outline, headingAt, first, std::min(first + kSectionsPerRead, taskFirsts[task + 1]));
            for (std::size_t k = 0; k < docs.Texts(); ++k) {
                characters.clear();
                DecodeUtf8(docs.Text(k), characters);
                const auto section = static_cast<std::uint32_t>(first + k / 2);
                tokenizer.ForEach(characters,
                                  [&](std::u32string_view token) { collector.Add(token, section, k % 2 == 0); });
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
    std::u32string characters;
    std::vector<std::uint32_t> at = {0};
    for (std::size_t k = 0; k < docs.Texts(); ++k) {
        DecodeUtf8(docs.Text(k), characters);
        at.push_back(static_cast<std::uint32_t>(characters.size()));
    }
    return coder.Code(characters, at);
}
