#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

// Finds every occurrence of many byte patterns in one scan of a text (an Aho-Corasick automaton). Built once per
// export over the distinct heading texts. Only the first kMaxDepth bytes of a pattern go into the automaton, so that
// its size stays proportional to the number of patterns even for very long headings; a longer pattern is confirmed
// by comparing the rest where its first bytes occur.
class CMentionAutomaton {
public:
    struct Occurrence {
        std::size_t begin;
        int pattern;
    };

    static constexpr std::size_t kMaxDepth = 64;

    // Adds a pattern and returns its index; patterns must not be empty and must outlive the automaton.
    int Add(std::string_view pattern);
    // Computes the failure links; call once after the last Add and before Scan.
    void Build();
    // Appends every occurrence of every pattern in text, overlapping ones included.
    void Scan(std::string_view text, std::vector<Occurrence>& out) const;

    std::size_t PatternLength(int pattern) const { return m_patterns[static_cast<std::size_t>(pattern)].size(); }

private:
    struct TrieEdge {
        unsigned char byte;
        std::uint32_t target;
    };

    std::uint32_t Next(std::uint32_t state, unsigned char byte) const;

    // While adding: the trie's edges per state, sorted by byte.
    std::vector<std::vector<TrieEdge>> m_trie{1};
    // Once built: the same edges in one flat array (state s owns m_edgeBytes[m_firstEdge[s] .. m_firstEdge[s + 1]]),
    // which keeps the scan's lookups close together in memory.
    std::vector<std::uint32_t> m_firstEdge;
    std::vector<unsigned char> m_edgeBytes;
    std::vector<std::uint32_t> m_edgeTargets;
    std::vector<std::uint32_t> m_fail;
    std::vector<std::uint32_t> m_output; // nearest state on the failure chain, itself included, that ends a pattern
    std::vector<int> m_pattern{-1};      // the first pattern that ends at a state (or is cut off there), or -1
    std::vector<std::uint32_t> m_depth{0};
    std::vector<std::uint32_t> m_rootNext = std::vector<std::uint32_t>(256, 0);
    std::vector<std::string_view> m_patterns;
    std::vector<int> m_samePrefix; // the next pattern that ends or is cut off at the same state, or -1
};
