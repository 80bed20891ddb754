#pragma once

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

    State Next(State state, unsigned char byte) const;
    State FirstMatch(State state) const { return m_output[state]; }
    State NextMatch(State match) const { return m_output[m_fail[match]]; }
    int PatternAt(State match) const { return m_pattern[match]; }
    // The length of the longest suffix of the text read so far that begins some pattern: every match reported
    // later begins at most this many bytes before the position the pass stands at.
    std::size_t Depth(State state) const { return m_depth[state]; }

    std::size_t PatternLength(int pattern) const { return m_patterns[static_cast<std::size_t>(pattern)].size(); }

private:
    struct TrieEdge {
        unsigned char byte;
        State target;
    };

    // While adding: the trie's edges per state, sorted by byte.
    std::vector<std::vector<TrieEdge>> m_trie{1};
    // Once built: the same edges in one flat array (state s owns m_edgeBytes[m_firstEdge[s] .. m_firstEdge[s + 1]]),
    // which keeps the pass's lookups close together in memory.
    std::vector<std::uint32_t> m_firstEdge;
    std::vector<unsigned char> m_edgeBytes;
    std::vector<State> m_edgeTargets;
    std::vector<State> m_fail;
    std::vector<State> m_output; // nearest state on the failure chain, itself included, that ends a pattern
    std::vector<int> m_pattern{-1}; // the pattern that ends at a state, or -1
    std::vector<std::uint32_t> m_depth{0};
    std::vector<State> m_rootNext = std::vector<State>(256, 0);
    std::vector<std::string_view> m_patterns;
};
