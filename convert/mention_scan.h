#pragma once

#include "convert/mention_resolver.h"
#include "outline/outline.h"
#include "platform/work_pool.h"

#include <cstdint>
#include <vector>

// The links that one link pass adds to a run of consecutive text items, each item's in text order.
struct FoundLinks {
    CLinkBlocks blocks;
    std::vector<CLinkTable::BlockRun> runs; // each item that gets links, in list order
};

// The new links of the text items at texts: every mention of the search's patterns in the stretches outside the
// links the items hold already. headingOfRank maps a heading's index in link order to its index in the outline's
// headings. Runs of consecutive items are searched on the pool, each with a resolver of its own, and come back in
// list order, so the result is that of one thread.
std::vector<FoundLinks> FindLinks(const COutline& outline, const std::vector<const COutlineItem*>& texts,
                                 const std::vector<PatternGroup>& groups,
                                 const std::vector<const COutlineItem*>& headings,
                                 const std::vector<std::uint32_t>& headingOfRank, const CMentionSearch& search,
                                 bool noSelfLinks, CWorkPool& pool);
