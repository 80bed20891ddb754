#include "convert/mention_automaton.h"

#include <algorithm>
#include <numeric>

namespace quillmere {

namespace {

// The patterns' indices in byte order of their texts, where each node of the trie is a run of patterns that share
// its prefix, and its children runs of that run.
std::vector<std::uint32_t> InByteOrder(std::span<const std::string_view> patterns)
{
    std::vector<std::uint32_t> order(patterns.size());
    std::iota(order.begin(), order.end(), 0U);
    std::sort(order.begin(), order.end(), [&](std::uint32_t a, std::uint32_t b) { return patterns[a] < patterns[b]; });
    return order;
}

// One state per distinct prefix, the empty one included: in byte order a pattern adds the prefixes longer than the
// one it shares with the pattern before it.
std::size_t StateCount(std::span<const std::string_view> patterns, const std::vector<std::uint32_t>& order)
{
    std::size_t states = 1;
    std::string_view previous;
    for (const std::uint32_t p : order) {
        const std::string_view text = patterns[p];
        const std::size_t shorter = std::min(text.size(), previous.size());
        const std::size_t shared =
            static_cast<std::size_t>(std::mismatch(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(shorter),
                                                   previous.begin()).first -
                                     text.begin());
        states += text.size() - shared;
        previous = text;
    }
    return states;
}

} // namespace

CMentionAutomaton::CMentionAutomaton(std::span<const std::string_view> patterns) : m_patterns(patterns)
{
    const std::vector<std::uint32_t> order = InByteOrder(patterns);
    const std::size_t states = StateCount(patterns, order);
    m_states.reserve(states + 1);
    m_byte.reserve(states);
    m_end.resize(patterns.size());
    m_states.emplace_back();
    m_byte.push_back(0);

    // The trie, breadth first: the states of one depth are the runs of patterns that share a prefix of that length,
    // each state's children the runs that go on with the same next byte.
    struct Run {
        std::uint32_t begin;
        std::uint32_t end;
    };
    std::vector<Run> level{{0, static_cast<std::uint32_t>(order.size())}};
    std::vector<Run> next;
    State state = 0;
    for (std::uint32_t depth = 0; !level.empty(); ++depth) {
        if (depth == 2) m_depthTwo = state;
        if (depth == kJumpBytes) m_shallowStates = state;
        next.clear();
        for (Run run : level) {
            m_states[state].firstChild = static_cast<std::uint32_t>(m_states.size());
            // The pattern that is the prefix itself sorts first in its run.
            if (run.begin < run.end && patterns[order[run.begin]].size() == depth) {
                m_states[state].output = static_cast<int>(order[run.begin]);
                m_end[order[run.begin++]] = state;
            }
            for (std::uint32_t i = run.begin; i < run.end;) {
                const unsigned char byte = static_cast<unsigned char>(patterns[order[i]][depth]);
                std::uint32_t j = i + 1;
                while (j < run.end && static_cast<unsigned char>(patterns[order[j]][depth]) == byte) ++j;
                StateRecord child;
                child.depth = depth + 1;
                m_states.push_back(child);
                m_byte.push_back(byte);
                next.push_back({i, j});
                i = j;
            }
            ++state;
        }
        level.swap(next);
    }
    const auto count = static_cast<std::uint32_t>(m_states.size());
    m_states.emplace_back().firstChild = count;
    if (m_depthTwo == 0) m_depthTwo = count;
    if (m_shallowStates == 0) m_shallowStates = count;

    // Breadth first, every state's failure target is complete before its children need it, and so is the table of
    // the states before it.
    m_tableStates = static_cast<State>(std::min<std::size_t>(count, kTableStates));
    m_table.assign(static_cast<std::size_t>(m_tableStates) << 8, 0);
    for (State s = 0; s + 1 < m_states.size(); ++s) {
        for (std::uint32_t c = m_states[s].firstChild; c < m_states[s + 1].firstChild; ++c) {
            StateRecord& child = m_states[c];
            child.fail = s == 0 ? 0 : Index(Next(m_states[s].fail, m_byte[c]));
            // A state that ends no pattern reports those its failure chain ends.
            if (child.output == kNoMatch) child.output = m_states[child.fail].output;
        }
        if (s < m_tableStates) {
            State* const row = m_table.data() + (static_cast<std::size_t>(s) << 8);
            // Where the state has no child for a byte, its failure target's next state, whose row is complete.
            if (s != 0) std::copy_n(m_table.data() + (static_cast<std::size_t>(m_states[s].fail) << 8), 256, row);
            for (std::uint32_t c = m_states[s].firstChild; c < m_states[s + 1].firstChild; ++c)
                row[m_byte[c]] = Tagged(c);
        }
    }
    BuildJumps();
}

void CMentionAutomaton::BuildJumps()
{
    for (const std::string_view p : m_patterns)
        if (p.size() < kJumpBytes) m_beginsShort[static_cast<unsigned char>(p[0])] = true;
    // The states of depth kJumpBytes follow the shallow ones, up to the first child of the first of them.
    const State last = m_shallowStates < m_states.size() - 1 ? m_states[m_shallowStates].firstChild : m_shallowStates;
    const std::size_t keys = last - m_shallowStates;
    if (keys == 0 || 2 * keys > kMostJumps) return;
    std::size_t slots = 1;
    unsigned bits = 0;
    while (slots < 2 * keys) {
        slots *= 2;
        ++bits;
    }
    m_jumps.assign(slots, {kNoKey, kStart});
    m_jumpShift = 32 - bits;
    m_jumpFilter.assign((std::size_t{1} << kFilterBits) / 64, 0);
    // Breadth first, the children of the states of one depth are the states of the next, in the same order.
    const auto children = [this](State s) { return std::pair{m_states[s].firstChild, m_states[s + 1].firstChild}; };
    for (auto [s1, end1] = children(kStart); s1 != end1; ++s1) {
        for (auto [s2, end2] = children(s1); s2 != end2; ++s2) {
            for (auto [s3, end3] = children(s2); s3 != end3; ++s3) {
                const std::uint32_t key = m_byte[s1] | std::uint32_t{m_byte[s2]} << 8 | std::uint32_t{m_byte[s3]} << 16;
                const bool onTheWay = m_states[s1].output != kNoMatch || m_states[s2].output != kNoMatch;
                const std::uint32_t hash = Hash(key);
                const std::uint32_t bit = hash >> (32 - kFilterBits);
                m_jumpFilter[bit >> 6] |= std::uint64_t{1} << (bit & 63);
                std::size_t slot = hash >> m_jumpShift;
                while (m_jumps[slot].key != kNoKey) slot = (slot + 1) & (slots - 1);
                m_jumps[slot] = {onTheWay ? key | kOnTheWay : key, Tagged(s3)};
            }
        }
    }
}

} // namespace quillmere
