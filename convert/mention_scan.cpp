#include "convert/mention_scan.h"

#include "platform/work_pool.h"

#include <algorithm>

namespace quillmere {

namespace {

// Runs of items of about this many bytes at least, so that a run's resolver and buffers are paid for.
constexpr std::size_t kFewestBytesPerRun = 1 << 16;
// Runs per thread, so that threads that finish early take over the rest.
constexpr std::size_t kRunsPerThread = 8;
// An item of at least this many bytes is searched twice, first to count its links, so that they are gathered in room
// of their exact size and stored there: grown by doubling and then copied, the links of an item of many would be
// held up to three times over.
constexpr std::size_t kCountedItemBytes = 1 << 18;

} // namespace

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

std::vector<CFoundLinks> FindLinks(const COutline& outline, const std::vector<const COutlineItem*>& texts,
                                  const std::vector<CPatternGroup>& groups,
                                  const std::vector<const COutlineItem*>& headings,
                                  const std::vector<std::uint32_t>& headingOfRank, const CMentionSearch& search,
                                  bool noSelfLinks, CWorkPool& pool)
{
    const std::vector<std::size_t> starts = SplitIntoRuns(texts, pool.Threads());
    std::vector<CFoundLinks> runLinks(starts.size() - 1);
    pool.Run(runLinks.size(), [&](std::size_t run) {
        CMentionResolver resolver(groups, headings, search, outline.m_codePage, noSelfLinks);
        // The links of the item in hand, gathered here and then stored once at their size: growing a store of all
        // of them would leave its old room behind on this thread's heap.
        std::vector<CTextLink> links;
        CFoundLinks& out = runLinks[run];
        for (std::size_t i = starts[run]; i < starts[run + 1]; ++i) {
            const COutlineItem& item = *texts[i];
            const auto search = [&](const auto& take) {
                ForEachGap(item.m_strText.str(), outline.LinksOf(item), [&](std::size_t offset, std::string_view gap) {
                    resolver.Resolve(gap, item.m_nParentId,
                                     [&](std::span<const CFoundLink> found) { take(offset, found); });
                });
            };
            links.clear();
            if (item.m_strText.str().size() >= kCountedItemBytes) {
                std::size_t count = 0;
                search([&count](std::size_t, std::span<const CFoundLink> found) { count += found.size(); });
                links = std::vector<CTextLink>();
                links.reserve(count);
            }
            search([&](std::size_t offset, std::span<const CFoundLink> found) {
                for (const CFoundLink& link : found)
                    links.push_back(
                        {LinkOffset(offset + link.begin), LinkOffset(link.end - link.begin), headingOfRank[link.rank]});
            });
            if (links.empty()) continue;
            const auto count = static_cast<std::uint32_t>(links.size());
            out.runs.push_back({&item, out.blocks.Store(std::move(links)), count});
            links.clear();
        }
        // The blocks are kept as they are, so they hold no room they do not fill.
        out.blocks.ShrinkShared();
    });
    return runLinks;
}

} // namespace quillmere
