#include "convert/mention_scan.h"

#include "convert/work_pool.h"

#include <algorithm>
#include <iterator>

namespace {

// Runs of items of about this many bytes at least, so that a thread's start and its buffers are paid for.
constexpr std::size_t kFewestBytesPerRun = 1 << 16;
// Runs per thread, so that threads that finish early take over the rest.
constexpr std::size_t kRunsPerThread = 8;

// The first item of each run and, last, texts.size(): runs of about equal bytes.
std::vector<std::size_t> SplitIntoRuns(const std::vector<const COutlineItem*>& texts, std::size_t threads)
{
    std::size_t total = 0;
    for (const COutlineItem* item : texts) total += item->m_strText.str().size();
    const std::size_t perRun = std::max(kFewestBytesPerRun, total / (threads * kRunsPerThread) + 1);
    std::vector<std::size_t> starts{0};
    std::size_t inRun = 0;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        inRun += texts[i]->m_strText.str().size();
        if (inRun >= perRun && i + 1 < texts.size()) {
            starts.push_back(i + 1);
            inRun = 0;
        }
    }
    starts.push_back(texts.size());
    return starts;
}

} // namespace

std::vector<ItemLinks> FindLinks(const COutline& outline, const std::vector<const COutlineItem*>& texts,
                                 const std::vector<PatternGroup>& groups,
                                 const std::vector<const COutlineItem*>& headings,
                                 const std::vector<std::uint32_t>& headingOfRank, const CMentionAutomaton& automaton,
                                 bool noSelfLinks)
{
    const std::size_t threads = PoolThreads();
    const std::vector<std::size_t> starts = SplitIntoRuns(texts, threads);
    std::vector<std::vector<ItemLinks>> runLinks(starts.size() - 1);
    RunTasks(runLinks.size(), threads, [&](std::size_t run) {
        CMentionResolver resolver(groups, headings, automaton, outline.m_codePage, noSelfLinks);
        std::vector<FoundLink> found;
        for (std::size_t i = starts[run]; i < starts[run + 1]; ++i) {
            const COutlineItem& item = *texts[i];
            std::vector<CTextLink> links;
            ForEachGap(item.m_strText.str(), outline.LinksOf(item), [&](std::size_t offset, std::string_view gap) {
                found.clear();
                resolver.Resolve(gap, item.m_nParentId, found);
                for (const FoundLink& link : found)
                    links.push_back({LinkOffset(offset + link.begin), LinkOffset(link.end - link.begin),
                                     headingOfRank[link.rank]});
            });
            if (links.empty()) continue;
            links.shrink_to_fit();
            runLinks[run].emplace_back(&item, std::move(links));
        }
    });
    if (runLinks.size() == 1) return std::move(runLinks.front());
    std::size_t count = 0;
    for (const auto& links : runLinks) count += links.size();
    std::vector<ItemLinks> links;
    links.reserve(count);
    for (auto& run : runLinks) std::move(run.begin(), run.end(), std::back_inserter(links));
    return links;
}
