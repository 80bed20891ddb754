#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace quillmere {

// Finds every occurrence of many byte patterns in one pass over a text (an Aho-Corasick automaton over the full
// pattern texts). Its size is the number of states, one per distinct prefix of the patterns, each taking
// kBytesPerState bytes in a few flat arrays, and a table of the next states of the shallowest states (at most
// kTableStates of them, 1 KiB each); a match is reported where the pass stands, without comparing any byte
// again.
//
// The caller drives the pass: state = Next(state, byte) for each byte of the text, starting from kStart; after the
// byte at index i, when EndsMatch(state), FirstMatch(state) and NextMatch give the patterns that end there, longest
// first, each ending at i + 1 and beginning PatternLength(pattern) bytes before.
//
// Where the pass stands at a state of depth kJumpBytes or less, it may instead look up the next kJumpBytes bytes:
// Jump gives the state that kJumpBytes steps from kStart reach when those bytes begin some pattern, and most
// positions of a text begin none, so the pass tests them one by one without stepping (see CMentionSearch::ForEach).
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
    // Whether a pattern ends at the state, told by the state's number itself, so that the pass reads nothing more
    // of a state that ends none.
    static bool EndsMatch(State state) { return (state & kEndsMatch) != 0; }
    int FirstMatch(State state) const { return m_states[Index(state)].output; }
    int NextMatch(int pattern) const { return m_states[m_states[m_end[static_cast<std::size_t>(pattern)]].fail].output; }
    // The length of the longest suffix of the text read so far that begins some pattern: every match reported
    // later begins at most this many bytes before the position the pass stands at.
    std::size_t Depth(State state) const { return m_states[Index(state)].depth; }

    std::size_t PatternLength(int pattern) const { return m_patterns[static_cast<std::size_t>(pattern)].size(); }

    // The bytes Jump looks up at once.
    static constexpr std::size_t kJumpBytes = 3;
    // Whether the pass may jump: false when the patterns have more prefixes of kJumpBytes bytes than the jump table
    // holds, which then steps over every byte.
    bool HasJumps() const { return !m_jumps.empty(); }
    // Whether the state is kStart or lies within kJumpBytes - 1 bytes of it, and so the pass may jump from where the
    // state begins. Told by the state's number, since states are numbered breadth first.
    bool IsShallow(State state) const { return Index(state) < m_shallowStates; }
    // The depth of a shallow state: 0 for kStart.
    std::size_t ShallowDepth(State state) const { return Index(state) < m_depthTwo ? Index(state) != kStart : 2; }
    struct Jumped {
        // kStart when no pattern longer than kJumpBytes - 1 bytes begins with the bytes.
        State state = kStart;
        // Whether a state on the way, short of the last, ends a pattern: then the pass takes those steps one by one
        // to report them.
        bool endsOnTheWay = false;
    };
    // Where kJumpBytes steps from kStart over the bytes of key (the first in the lowest byte) lead. Fast for the keys
    // that begin no pattern, most of them answered by a bitmap.
    Jumped Jump(std::uint32_t key) const;
    // Whether a pattern of fewer than kJumpBytes bytes begins with the byte: only there does a position without a jump
    // begin an occurrence.
    bool BeginsShort(unsigned char byte) const { return m_beginsShort[byte]; }

private:
    // Set in the states that Next returns when a pattern ends there; the rest of the number is the state's index.
    static constexpr State kEndsMatch = State{1} << 31;
    static State Index(State state) { return state & ~kEndsMatch; }
    State Tagged(State index) const { return m_states[index].output == kNoMatch ? index : index | kEndsMatch; }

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
    // The shallowest states whose every next state is kept in a table, whatever the patterns: 1 MiB at most.
    static constexpr std::size_t kTableStates = 1024;

private:
    std::span<const std::string_view> m_patterns;
    std::vector<StateRecord> m_states; // and one more, whose firstChild ends the last state's children
    std::vector<unsigned char> m_byte; // the byte of the edge into each state
    std::vector<State> m_end;          // the state at which each pattern ends
    // The next state, as Next returns it, for every byte from each of the first m_tableStates states, the
    // shallowest: most steps of a pass start from them or fall back to them, and from there one look-up replaces
    // searching children and failing.
    std::vector<State> m_table;
    State m_tableStates = 0;

    void BuildJumps();
    static std::uint32_t Hash(std::uint32_t key) { return key * 0x9E3779B1U; }
    // The states of depth 0 to kJumpBytes - 1, and of depth 0 and 1: breadth first, the states below these numbers.
    State m_shallowStates = 0;
    State m_depthTwo = 0;
    // The jump table, open addressing: key | kOnTheWay flag in the high byte, and the state, or kNoKey. A bitmap of
    // the keys' hashes answers most keys without reading it.
    struct JumpEntry {
        std::uint32_t key;
        State state;
    };
    static constexpr std::uint32_t kNoKey = ~std::uint32_t{0};
    static constexpr std::uint32_t kOnTheWay = std::uint32_t{1} << 24;
    // At most this many entries, 1 MiB; more prefixes of kJumpBytes bytes, and the pass steps over every byte.
    static constexpr std::size_t kMostJumps = std::size_t{1} << 17;
    static constexpr unsigned kFilterBits = 16;
    std::vector<JumpEntry> m_jumps;
    unsigned m_jumpShift = 32;
    std::vector<std::uint64_t> m_jumpFilter;
    bool m_beginsShort[256] = {};
};

inline CMentionAutomaton::Jumped CMentionAutomaton::Jump(std::uint32_t key) const
{
    const std::uint32_t hash = Hash(key);
    const std::uint32_t bit = hash >> (32 - kFilterBits);
    if (!((m_jumpFilter[bit >> 6] >> (bit & 63)) & 1)) return {};
    const std::size_t mask = m_jumps.size() - 1;
    for (std::size_t slot = hash >> m_jumpShift;; slot = (slot + 1) & mask) {
        const JumpEntry& entry = m_jumps[slot];
        if (entry.key == kNoKey) return {};
        if ((entry.key & ~kOnTheWay) == key) return {entry.state, (entry.key & kOnTheWay) != 0};
    }
}

inline CMentionAutomaton::State CMentionAutomaton::Next(State state, unsigned char byte) const
{
    for (state = Index(state);;) {
        if (state < m_tableStates) return m_table[(static_cast<std::size_t>(state) << 8) | byte];
        const StateRecord& record = m_states[state];
        const unsigned char* const bytes = m_byte.data();
        const std::uint32_t first = record.firstChild;
        const std::uint32_t last = m_states[state + 1].firstChild;
        if (last - first <= 8) {
            for (std::uint32_t c = first; c != last; ++c)
                if (bytes[c] == byte) return Tagged(c);
        } else {
            const unsigned char* const it = std::lower_bound(bytes + first, bytes + last, byte);
            if (it != bytes + last && *it == byte) return Tagged(static_cast<State>(it - bytes));
        }
        state = record.fail;
    }
}

} // namespace quillmere
