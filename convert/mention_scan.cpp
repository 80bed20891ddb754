#include "convert/mention_scan.h"

#include "platform/work_pool.h"

#include <algorithm>

namespace {

// Runs of items of about this many bytes at least, so that a run's resolver and buffers are paid for.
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

std::vector<FoundLinks> FindLinks(const COutline& outline, const std::vector<const COutlineItem*>& texts,
                                  const std::vector<PatternGroup>& groups,
                                  const std::vector<const COutlineItem*>& headings,
                                  const std::vector<std::uint32_t>& headingOfRank, const CMentionSearch& search,
                                  bool noSelfLinks, CWorkPool& pool)
{
    const std::vector<std::size_t> starts = SplitIntoRuns(texts, pool.Threads());
    std::vector<FoundLinks> runLinks(starts.size() - 1);
    pool.Run(runLinks.size(), [&](std::size_t run) {
        CMentionResolver resolver(groups, headings, search, outline.m_codePage, noSelfLinks);
        std::vector<FoundLink> found;
        // The links of the item in hand, gathered here and then stored once at their size: growing a store of all
        // of them would leave its old room behind on this thread's heap.
        std::vector<CTextLink> links;
        FoundLinks& out = runLinks[run];
        for (std::size_t i = starts[run]; i < starts[run + 1]; ++i) {
            const COutlineItem& item = *texts[i];
            links.clear();
            ForEachGap(item.m_strText.str(), outline.LinksOf(item), [&](std::size_t offset, std::string_view gap) {
                found.clear();
                resolver.Resolve(gap, item.m_nParentId, found);
                for (const FoundLink& link : found)
                    links.push_back({LinkOffset(offset + link.begin), LinkOffset(link.end - link.begin),
                                     headingOfRank[link.rank]});
            });
            if (!links.empty())
                out.runs.push_back({&item, out.blocks.Store(links), static_cast<std::uint32_t>(links.size())});
        }
        // The blocks are kept as they are, so they hold no room they do not fill.
        out.blocks.ShrinkShared();
    });
    return runLinks;
}
