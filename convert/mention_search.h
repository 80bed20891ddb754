#pragma once

#include "convert/mention_automaton.h"
#include "convert/two_way_search.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

class COutline;

// The patterns that one pass over the texts looks for: a range of them in link order.
struct MentionBatch {
    std::size_t first = 0;
    std::size_t last = 0;
    // A single pattern whose automaton alone would take more than the room given: it is searched without one.
    bool alone = false;
};

// The room one pass may take for its automaton: one and a half times the outline's text, but at least 16 MiB. Beside
// what the rest of an export holds, about twice the text, that stays within four times the input; and the passes
// together take time within a fixed multiple of one pass, however much of the outline its headings are.
std::size_t MentionSearchBytes(const COutline& outline);

// Splits the patterns, in link order, into consecutive batches whose automata take at most bytes each; a pattern
// whose automaton alone takes more is a batch of its own. All of them in one batch when they fit. Linking batch by
// batch, each in the stretches the earlier ones left, gives the links of one pass, since the earlier patterns come
// first in link order. Shared prefixes are counted once, so patterns that share much fit many to a batch.
std::vector<MentionBatch> PlanMentionBatches(std::span<const std::string_view> patterns, std::size_t bytes);

// Finds the occurrences of one batch's patterns in a text: with an automaton, or with a two-way search for a
// pattern alone. Patterns are numbered as in the whole list.
class CMentionSearch {
public:
    // patterns: all of them, in link order; they must outlive the search.
    CMentionSearch(std::span<const std::string_view> patterns, const MentionBatch& batch);

    std::size_t PatternLength(int pattern) const { return m_patterns[static_cast<std::size_t>(pattern)].size(); }

    // Calls found(end, pattern, frontier) for every occurrence: by where they end, for one end longest first.
    // Every occurrence found later begins at or after frontier.
    template <typename Found>
    void ForEach(std::string_view text, Found&& found) const;

private:
    std::span<const std::string_view> m_patterns;
    std::size_t m_first;
    std::optional<CMentionAutomaton> m_automaton;
    std::optional<CTwoWaySearch> m_alone;
};

template <typename Found>
void CMentionSearch::ForEach(std::string_view text, Found&& found) const
{
    const int first = static_cast<int>(m_first);
    if (m_alone) {
        const std::size_t length = m_patterns[m_first].size();
        m_alone->ForEach(text, [&](std::size_t begin) { found(begin + length, first, begin + 1); });
        return;
    }
    const CMentionAutomaton& automaton = *m_automaton;
    CMentionAutomaton::State state = CMentionAutomaton::kStart;
    for (std::size_t i = 0; i < text.size(); ++i) {
        state = automaton.Next(state, static_cast<unsigned char>(text[i]));
        const int match = automaton.FirstMatch(state);
        if (match == CMentionAutomaton::kNoMatch) continue;
        const std::size_t frontier = i + 1 - automaton.Depth(state);
        for (int m = match; m != CMentionAutomaton::kNoMatch; m = automaton.NextMatch(m)) found(i + 1, first + m, frontier);
    }
}
