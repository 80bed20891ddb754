#pragma once

#include "convert/mention_automaton.h"
#include "convert/two_way_search.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace quillmere {

struct COutline;

// The patterns that one pass over the texts looks for: a range of them in link order.
struct CMentionBatch {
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
std::vector<CMentionBatch> PlanMentionBatches(std::span<const std::string_view> patterns, std::size_t bytes);

// Finds the occurrences of one batch's patterns in a text: with an automaton, or with a two-way search for a
// pattern alone. Patterns are numbered as in the whole list.
class CMentionSearch {
public:
    // patterns: all of them, in link order; they must outlive the search.
    CMentionSearch(std::span<const std::string_view> patterns, const CMentionBatch& batch);

    std::size_t PatternLength(int pattern) const { return m_patterns[static_cast<std::size_t>(pattern)].size(); }

    // Calls found(end, pattern, frontier) for every occurrence: by where they end, for one end longest first.
    // Every occurrence found later begins at or after frontier.
    template <typename Found>
    void ForEach(std::string_view text, Found&& found) const;

private:
    // The kJumpBytes bytes at bytes as the key of a jump, the first in the lowest byte; at least that many remain.
    static std::uint32_t JumpKey(const unsigned char* bytes, std::size_t remaining)
    {
        if constexpr (std::endian::native == std::endian::little) {
            if (remaining >= sizeof(std::uint32_t)) {
                std::uint32_t word;
                std::memcpy(&word, bytes, sizeof word);
                return word & 0xFFFFFFU;
            }
        }
        return bytes[0] | std::uint32_t{bytes[1]} << 8 | std::uint32_t{bytes[2]} << 16;
    }
    // Reports the patterns shorter than a jump that begin at at and end after reported: a pattern of one byte, then
    // one of two.
    template <typename Found>
    void ReportShort(const CMentionAutomaton& automaton, const unsigned char* bytes, std::size_t size, std::size_t at,
                     std::size_t reported, Found& found) const;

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
    using State = CMentionAutomaton::State;
    const CMentionAutomaton& automaton = *m_automaton;
    const auto report = [&](std::size_t end, State state, std::size_t frontier) {
        for (int m = automaton.FirstMatch(state); m != CMentionAutomaton::kNoMatch; m = automaton.NextMatch(m))
            found(end, first + m, frontier);
    };
    const auto* const bytes = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t size = text.size();
    State state = CMentionAutomaton::kStart;
    if (!automaton.HasJumps()) {
        for (std::size_t i = 0; i < size; ++i) {
            state = automaton.Next(state, bytes[i]);
            if (CMentionAutomaton::EndsMatch(state)) report(i + 1, state, i + 1 - automaton.Depth(state));
        }
        return;
    }
    constexpr std::size_t kJump = CMentionAutomaton::kJumpBytes;
    std::size_t i = 0;        // the pass stands after this many bytes, at state
    std::size_t reported = 0; // every occurrence that ends here or before is reported
    for (;;) {
        // At a shallow state every occurrence not yet reported begins at or after where the state begins, and each
        // position from there either begins the kJump bytes of a jump or only patterns shorter than those.
        std::size_t at = i - automaton.ShallowDepth(state);
        CMentionAutomaton::Jumped jumped;
        for (; at + kJump <= size; ++at) {
            jumped = automaton.Jump(JumpKey(bytes + at, size - at));
            if (jumped.state != CMentionAutomaton::kStart) break;
            if (automaton.BeginsShort(bytes[at])) ReportShort(automaton, bytes, size, at, reported, found);
        }
        if (at + kJump > size) {
            // Too few bytes left for a jump: stepped from kStart, which no occurrence not yet reported begins before.
            state = CMentionAutomaton::kStart;
            for (i = at; i < size; ++i) {
                state = automaton.Next(state, bytes[i]);
                if (CMentionAutomaton::EndsMatch(state) && i + 1 > reported)
                    report(i + 1, state, i + 1 - automaton.Depth(state));
            }
            return;
        }
        if (jumped.endsOnTheWay) {
            State on = CMentionAutomaton::kStart;
            for (std::size_t k = 0; k + 1 < kJump; ++k) {
                on = automaton.Next(on, bytes[at + k]);
                if (CMentionAutomaton::EndsMatch(on) && at + k + 1 > reported) report(at + k + 1, on, at);
            }
        }
        state = jumped.state;
        i = at + kJump;
        if (CMentionAutomaton::EndsMatch(state)) report(i, state, at);
        // Stepped byte by byte until the state is shallow again, where the next occurrence may begin far ahead.
        while (i < size) {
            state = automaton.Next(state, bytes[i++]);
            if (CMentionAutomaton::EndsMatch(state)) report(i, state, i - automaton.Depth(state));
            if (automaton.IsShallow(state)) break;
        }
        if (i == size) return;
        reported = i;
    }
}

template <typename Found>
void CMentionSearch::ReportShort(const CMentionAutomaton& automaton, const unsigned char* bytes, std::size_t size,
                                 std::size_t at, std::size_t reported, Found& found) const
{
    const int first = static_cast<int>(m_first);
    // From kStart a byte leads to a state of depth 1, which ends no pattern but its own.
    const CMentionAutomaton::State one = automaton.Next(CMentionAutomaton::kStart, bytes[at]);
    if (CMentionAutomaton::EndsMatch(one) && at + 1 > reported) found(at + 1, first + automaton.FirstMatch(one), at);
    if (at + 1 >= size || at + 2 <= reported) return;
    // Of the patterns the next state ends, only one of two bytes begins here, and it is reported first.
    const CMentionAutomaton::State two = automaton.Next(one, bytes[at + 1]);
    if (automaton.ShallowDepth(two) == 2 && CMentionAutomaton::EndsMatch(two) &&
        automaton.PatternLength(automaton.FirstMatch(two)) == 2)
        found(at + 2, first + automaton.FirstMatch(two), at);
}

} // namespace quillmere
