#pragma once

#include "convert/mention_resolver.h"
#include "outline/outline.h"

#include <vector>

// The links of the text items at texts, in list order and within an item left to right; a link's itemIndex is its
// item's index in texts. Runs of consecutive items are searched on the pool's threads, each with a resolver of its
// own, and their links are joined in list order, so the result is that of one thread.
std::vector<FoundLink> FindLinks(const std::vector<POSITION>& texts, const std::vector<PatternGroup>& groups,
                                 const std::vector<const COutlineItem*>& headings, const CMentionAutomaton& automaton,
                                 CodePage cp, bool noSelfLinks);
