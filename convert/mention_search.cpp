/*
 * Cuts a pattern list into batches that each fit a memory limit, and sets up the search for one
 * batch. The limit in bytes becomes a number of automaton states, and patterns are taken in their
 * given order until the next would exceed it. A batch is then searched with an automaton or, for
 * one oversized pattern, without.
 */
#include "convert/mention_search.h"

#include "outline/outline.h"

#include <algorithm>
#include <set>

std::size_t MentionSearchBytes(const COutline& outline)
{
    std::size_t bytes = 0;
    for (const COutlineItem* item : outline.m_items) bytes += item->m_strText.str().size();
    return std::max<std::size_t>(bytes + bytes / 2, std::size_t{16} << 20);
}

namespace {

std::size_t SharedPrefix(std::string_view a, std::string_view b)
{
    const std::size_t n = std::min(a.size(), b.size());
    return static_cast<std::size_t>(std::mismatch(a.begin(), a.begin() + static_cast<std::ptrdiff_t>(n), b.begin()).first -
                                    a.begin());
}

} // namespace

std::vector<MentionBatch> PlanMentionBatches(std::span<const std::string_view> patterns, std::size_t bytes)
{
    const std::size_t states = std::max<std::size_t>(bytes / CMentionAutomaton::kBytesPerState, 2);
    // Counts the start state plus every byte, ignoring shared prefixes, so a longer list may still
    // end up as one batch below.
    std::size_t all = 1;
    for (const std::string_view p : patterns) all += p.size();
    if (all <= states) return {{0, patterns.size(), false}};

    // A pattern adds the states of its prefixes longer than the longest it shares with one in the batch: the
    // longest shared prefix is with a neighbour in byte order.
    std::vector<MentionBatch> batches;
    std::set<std::string_view> batch;
    std::size_t used = 1;
    std::size_t first = 0;
    const auto close = [&](std::size_t end) {
        if (end > first) batches.push_back({first, end, false});
        batch.clear();
        used = 1;
        first = end;
    };
    for (std::size_t i = 0; i < patterns.size(); ++i) {
        const std::string_view p = patterns[i];
        if (p.size() + 1 > states) {
            close(i);
            batches.push_back({i, i + 1, true});
            first = i + 1;
            continue;
        }
        std::size_t shared = 0;
        const auto after = batch.lower_bound(p);
        if (after != batch.end()) shared = SharedPrefix(p, *after);
        if (after != batch.begin()) shared = std::max(shared, SharedPrefix(p, *std::prev(after)));
        // With room for 8 states, "chap" brings used to 5 and "chart", sharing "cha", to 7;
        // "index" would make 12, so it opens a new batch at 6.
        if (used + p.size() - shared > states) {
            close(i);
            shared = 0;
        }
        batch.insert(p);
        used += p.size() - shared;
    }
    close(patterns.size());
    return batches;
}

CMentionSearch::CMentionSearch(std::span<const std::string_view> patterns, const MentionBatch& batch)
    : m_patterns(patterns), m_first(batch.first)
{
    // The automaton sees only its batch and numbers patterns from 0, so ForEach adds m_first.
    if (batch.alone) m_alone.emplace(patterns[batch.first]);
    else m_automaton.emplace(patterns.subspan(batch.first, batch.last - batch.first));
}
