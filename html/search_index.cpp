#include "html/search_index.h"

#include "convert/work_pool.h"
#include "html/even_runs.h"
#include "html/script_numbers.h"
#include "html/search_docs.h"
#include "html/search_tokens.h"

#include <algorithm>
#include <numeric>
#include <queue>
#include <string_view>
#include <unordered_map>

namespace {

// About how many bytes of the outline's text go into one file of terms and one file of texts: the terms come to
// about a quarter of the text, the coded texts to about two thirds, so a file holds some 64 KB and 32 KB.
constexpr std::size_t kTextBytesPerTermFile = 256 * 1024;
constexpr std::size_t kTextBytesPerTextFile = 48 * 1024;
// The text that one task of the pool reads at least, in whole files of texts.
constexpr std::size_t kTextBytesPerTask = 512 * 1024;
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

// The tokens of one task's sections in token order, each with its postings: section * 8 + flags, in section order.
struct TaskTerms {
    std::string tokens;                 // every token, one after the other
    std::vector<std::uint32_t> tokenAt; // where each begins in tokens, and the end
    std::vector<std::uint32_t> postingAt; // where each token's postings begin, and the end
    std::vector<std::uint32_t> postings;

    std::size_t size() const { return tokenAt.size() - 1; }
    std::string_view Token(std::size_t i) const { return std::string_view(tokens).substr(tokenAt[i], tokenAt[i + 1] - tokenAt[i]); }
};

// Gathers the postings of one task's sections as their tokens come.
class TermCollector {
public:
    void Add(std::string_view token, std::uint32_t section, bool heading)
    {
        auto it = m_ids.find(token);
        if (it == m_ids.end()) {
            it = m_ids.emplace(std::string(token), static_cast<std::uint32_t>(m_last.size())).first;
            m_last.push_back(kNone);
        }
        std::uint32_t& last = m_last[it->second];
        if (last == kNone || m_pairs[last].second >> 3 != section) {
            last = static_cast<std::uint32_t>(m_pairs.size());
            m_pairs.emplace_back(it->second, section << 3);
        }
        std::uint32_t& posting = m_pairs[last].second;
        if (heading) posting |= kInHeading;
        else if ((posting & kMostCounted) < kMostCounted) ++posting;
    }

    TaskTerms Finish()
    {
        std::vector<std::string_view> byId(m_last.size());
        for (const auto& [token, id] : m_ids) byId[id] = token;
        std::vector<std::uint32_t> order(byId.size());
        std::iota(order.begin(), order.end(), 0U);
        std::sort(order.begin(), order.end(), [&](std::uint32_t a, std::uint32_t b) { return byId[a] < byId[b]; });
        std::vector<std::uint32_t> rank(order.size());
        for (std::size_t r = 0; r < order.size(); ++r) rank[order[r]] = static_cast<std::uint32_t>(r);

        TaskTerms terms;
        terms.tokenAt.reserve(order.size() + 1);
        for (const std::uint32_t id : order) {
            terms.tokenAt.push_back(static_cast<std::uint32_t>(terms.tokens.size()));
            terms.tokens += byId[id];
        }
        terms.tokenAt.push_back(static_cast<std::uint32_t>(terms.tokens.size()));
        // The postings by token rank, each token's in the order they came, which is section order.
        terms.postingAt.assign(order.size() + 1, 0);
        for (const auto& pair : m_pairs) ++terms.postingAt[rank[pair.first] + 1];
        std::partial_sum(terms.postingAt.begin(), terms.postingAt.end(), terms.postingAt.begin());
        terms.postings.resize(m_pairs.size());
        std::vector<std::uint32_t> next(terms.postingAt.begin(), terms.postingAt.end() - 1);
        for (const auto& [id, posting] : m_pairs) terms.postings[next[rank[id]]++] = posting;
        return terms;
    }

private:
    static constexpr std::uint32_t kNone = 0xFFFFFFFF;
    std::unordered_map<std::string, std::uint32_t, TokenHash, std::equal_to<>> m_ids;
    std::vector<std::uint32_t> m_last; // by token id: its last posting in m_pairs
    std::vector<std::pair<std::uint32_t, std::uint32_t>> m_pairs; // token id, section * 8 + flags
};

// Merges the tasks' terms, which come in section order, into the files of terms: every token once, with the
// postings of all tasks in task order, the tokens cut into files of about equal weight.
std::vector<CSearchTerms> MergeTerms(const std::vector<TaskTerms>& tasks, std::size_t files)
{
    std::size_t total = 0;
    for (const TaskTerms& t : tasks) total += t.postings.size() + t.tokens.size();
    std::vector<CSearchTerms> out(files);
    using Head = std::pair<std::string_view, std::size_t>; // a task's next token, and the task
    std::priority_queue<Head, std::vector<Head>, std::greater<>> heads;
    std::vector<std::size_t> at(tasks.size(), 0);
    for (std::size_t t = 0; t < tasks.size(); ++t)
        if (tasks[t].size() > 0) heads.emplace(tasks[t].Token(0), t);
    std::size_t file = 0;
    std::size_t weight = 0;
    while (!heads.empty()) {
        const std::string_view token = heads.top().first;
        // A token stays in the file its weight begins in.
        while (file + 1 < files && static_cast<double>(weight) >= static_cast<double>(total) *
                                                                       static_cast<double>(file + 1) /
                                                                       static_cast<double>(files))
            ++file;
        CSearchTerms& terms = out[file];
        terms.tokens += token;
        terms.tokens += ' ';
        weight += token.size();
        std::uint32_t sections = 0;
        std::int64_t previous = -1;
        while (!heads.empty() && heads.top().first == token) {
            const std::size_t t = heads.top().second;
            heads.pop();
            const TaskTerms& task = tasks[t];
            const std::size_t i = at[t]++;
            for (std::uint32_t p = task.postingAt[i]; p < task.postingAt[i + 1]; ++p) {
                const std::int64_t section = task.postings[p] >> 3;
                AppendScriptNumber(terms.postings, static_cast<std::uint64_t>(section - previous - 1) * 8 +
                                                       (task.postings[p] & 7));
                previous = section;
                ++sections;
            }
            weight += task.postingAt[i + 1] - task.postingAt[i];
            if (at[t] < task.size()) heads.emplace(task.Token(at[t]), t);
        }
        AppendScriptNumber(terms.sections, sections);
    }
    return out;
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
    return counts;
}

CSearchIndex BuildSearchIndex(const COutline& outline, CSearchFileCounts files)
{
    const std::vector<COutlineItemList::const_iterator> headingAt = HeadingPositions(outline);
    CSearchIndex index;
    index.sections = headingAt.size();
    index.texts.resize(files.texts);

    // The weight of each section, and the sections of each file of texts.
    std::vector<std::size_t> weights(headingAt.size(), 0);
    {
        std::size_t section = 0;
        for (auto it = outline.m_items.begin(); it != outline.m_items.end(); ++it) {
            if (section + 1 < headingAt.size() && it == headingAt[section + 1]) ++section;
            if (!weights.empty()) weights[section] += TextBytes(**it) + 1;
        }
    }
    const std::vector<std::size_t> fileFirsts = EvenRuns(weights, files.texts);
    // Each task reads whole files of texts, at least kTextBytesPerTask of text.
    std::vector<std::size_t> taskFiles = {0};
    for (std::size_t f = 0, bytes = 0; f < files.texts; ++f) {
        for (std::size_t s = fileFirsts[f]; s < fileFirsts[f + 1]; ++s) bytes += weights[s];
        if (bytes >= kTextBytesPerTask || f + 1 == files.texts) {
            taskFiles.push_back(f + 1);
            bytes = 0;
        }
    }

    std::vector<TaskTerms> tasks(taskFiles.size() - 1);
    RunTasks(tasks.size(), PoolThreads(), [&](std::size_t task) {
        TermCollector collector;
        CSearchTokenizer tokenizer;
        for (std::size_t f = taskFiles[task]; f < taskFiles[task + 1]; ++f) {
            const std::size_t first = fileFirsts[f];
            std::vector<CSearchDoc> docs = SearchDocs(outline, headingAt, first, fileFirsts[f + 1]);
            std::vector<std::u32string> texts;
            texts.reserve(2 * docs.size());
            for (std::size_t d = 0; d < docs.size(); ++d) {
                const auto section = static_cast<std::uint32_t>(first + d);
                for (const bool heading : {true, false}) {
                    texts.push_back(DecodeUtf8(heading ? docs[d].heading : docs[d].body));
                    tokenizer.ForEach(texts.back(), [&](std::string_view token) { collector.Add(token, section, heading); });
                }
                docs[d] = {};
            }
            index.texts[f].firstSection = static_cast<std::uint32_t>(first);
            index.texts[f].coded = CodeTexts(texts);
        }
        tasks[task] = collector.Finish();
    });
    index.terms = MergeTerms(tasks, files.terms);
    return index;
}
