#pragma once

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <vector>

// Finds every occurrence of many byte patterns in one pass over a text (an Aho-Corasick automaton over the full
// pattern texts). Built once per export over the distinct heading texts: its size is the number of bytes of the
// trie of those texts, and a match is reported where the pass stands, without comparing any byte again.
//
// The caller drives the pass: state = Next(state, byte) for each byte of the text, starting from kStart; after the
// byte at index i, FirstMatch(state) and NextMatch give the patterns that end there, longest first, each ending at
// i + 1 and beginning PatternLength(PatternAt(match)) bytes before.
class CMentionAutomaton {
public:
    using State = std::uint32_t;
    static constexpr State kStart = 0;
    // Returned by FirstMatch and NextMatch when no (further) pattern ends at the position.
    static constexpr State kNoMatch = 0;

    // Adds a pattern and returns its index; patterns must be distinct, not empty, and outlive the automaton.
    int Add(std::string_view pattern);
    // Computes the failure links; call once after the last Add and before the pass.
    void Build();

    // Inline: the pass calls it for every byte of every text.
    State Next(State state, unsigned char byte) const;
    State FirstMatch(State state) const { return m_states[state].output; }
    State NextMatch(State match) const { return m_states[m_states[match].fail].output; }
    int PatternAt(State match) const { return m_pattern[match]; }
    // The length of the longest suffix of the text read so far that begins some pattern: every match reported
    // later begins at most this many bytes before the position the pass stands at.
    std::size_t Depth(State state) const { return m_depth[state]; }

    std::size_t PatternLength(int pattern) const { return m_patterns[static_cast<std::size_t>(pattern)].size(); }

private:
    // What the pass reads of a state at every byte, kept together so that a step touches one place in memory.
    struct StateRecord {
        std::uint32_t firstEdge = 0; // the state's edges are m_edges[firstEdge .. firstEdge + edgeCount], by byte
        std::uint32_t edgeCount = 0;
        State fail = 0;
        State output = 0; // nearest state on the failure chain, itself included, that ends a pattern
    };
    struct Edge {
        State target;
        unsigned char byte;
    };

    struct TrieEdge {
        unsigned char byte;
        State target;
    };

    std::vector<std::string_view> m_patterns;
    // While adding: the trie's edges per state, sorted by byte.
    std::vector<std::vector<TrieEdge>> m_trie{1};
    // Once built:
    std::vector<StateRecord> m_states;
    std::vector<Edge> m_edges;
    std::vector<int> m_pattern{-1};      // the pattern that ends at a state, or -1
    std::vector<std::uint32_t> m_depth{0};
    std::vector<State> m_rootNext = std::vector<State>(256, 0);
};

inline CMentionAutomaton::State CMentionAutomaton::Next(State state, unsigned char byte) const
{
    for (;;) {
        if (state == 0) return m_rootNext[byte];
        const StateRecord& record = m_states[state];
        const Edge* const begin = m_edges.data() + record.firstEdge;
        const Edge* const end = begin + record.edgeCount;
        if (record.edgeCount <= 8) {
            for (const Edge* e = begin; e != end; ++e)
                if (e->byte == byte) return e->target;
        } else {
            const Edge* const it =
                std::lower_bound(begin, end, byte, [](const Edge& e, unsigned char b) { return e.byte < b; });
            if (it != end && it->byte == byte) return it->target;
        }
        state = record.fail;
    }
}
