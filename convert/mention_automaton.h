#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

// Finds every occurrence of many byte patterns in one pass over a text (an Aho-Corasick automaton over the full
// pattern texts). Its size is the number of states, one per distinct prefix of the patterns, each taking
// kBytesPerState bytes in a few flat arrays; a match is reported where the pass stands, without comparing any byte
// again.
//
// The caller drives the pass: state = Next(state, byte) for each byte of the text, starting from kStart; after the
// byte at index i, FirstMatch(state) and NextMatch give the patterns that end there, longest first, each ending at
// i + 1 and beginning PatternLength(pattern) bytes before.
class CMentionAutomaton {
public:
    using State = std::uint32_t;
    static constexpr State kStart = 0;
    // Returned by FirstMatch and NextMatch when no (further) pattern ends at the position.
    static constexpr int kNoMatch = -1;

    // Builds the automaton of patterns, numbered from 0 in the order given; they must be distinct, not empty, and
    // outlive the automaton.
    explicit CMentionAutomaton(std::span<const std::string_view> patterns);

    // Inline: the pass calls it for every byte of every text.
    State Next(State state, unsigned char byte) const;
    int FirstMatch(State state) const { return m_states[state].output; }
    int NextMatch(int pattern) const { return m_states[m_states[m_end[static_cast<std::size_t>(pattern)]].fail].output; }
    // The length of the longest suffix of the text read so far that begins some pattern: every match reported
    // later begins at most this many bytes before the position the pass stands at.
    std::size_t Depth(State state) const { return m_states[state].depth; }

    std::size_t PatternLength(int pattern) const { return m_patterns[static_cast<std::size_t>(pattern)].size(); }

private:
    // What the pass reads of a state at every byte, kept together so that a step touches one place in memory.
    struct StateRecord {
        // The state's children are the states firstChild to the next state's firstChild, in byte order: states
        // are numbered breadth first, each one's children together.
        std::uint32_t firstChild = 0;
        State fail = 0;
        // The pattern that ends at the nearest state on the failure chain, itself included, that ends one, or -1.
        int output = kNoMatch;
        std::uint32_t depth = 0;
    };

public:
    static constexpr std::size_t kBytesPerState = sizeof(StateRecord) + sizeof(unsigned char);

private:
    std::span<const std::string_view> m_patterns;
    std::vector<StateRecord> m_states; // and one more, whose firstChild ends the last state's children
    std::vector<unsigned char> m_byte; // the byte of the edge into each state
    std::vector<State> m_end;          // the state at which each pattern ends
    std::vector<State> m_rootNext = std::vector<State>(256, 0);
};

inline CMentionAutomaton::State CMentionAutomaton::Next(State state, unsigned char byte) const
{
    for (;;) {
        if (state == 0) return m_rootNext[byte];
        const StateRecord& record = m_states[state];
        const unsigned char* const bytes = m_byte.data();
        const std::uint32_t first = record.firstChild;
        const std::uint32_t last = m_states[state + 1].firstChild;
        if (last - first <= 8) {
            for (std::uint32_t c = first; c != last; ++c)
                if (bytes[c] == byte) return c;
        } else {
            const unsigned char* const it = std::lower_bound(bytes + first, bytes + last, byte);
            if (it != bytes + last && *it == byte) return static_cast<State>(it - bytes);
        }
        state = record.fail;
    }
}
