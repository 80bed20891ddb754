#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

// Finds every occurrence of many byte patterns in one scan of a text (an Aho-Corasick automaton). Built once per
// export over the distinct heading texts.
class CMentionAutomaton {
public:
    struct Occurrence {
        std::size_t begin;
        int pattern;
    };

    // Adds a pattern and returns its index; patterns must not be empty.
    int Add(std::string_view pattern);
    // Computes the failure links; call once after the last Add and before Scan.
    void Build();
    // Appends every occurrence of every pattern in text, overlapping ones included, in order of their end.
    void Scan(std::string_view text, std::vector<Occurrence>& out) const;

    std::size_t PatternLength(int pattern) const { return m_lengths[static_cast<std::size_t>(pattern)]; }

private:
    struct Edge {
        unsigned char byte;
        std::uint32_t target;
    };
    struct State {
        std::vector<Edge> edges;  // sorted by byte once built
        std::uint32_t fail = 0;
        std::uint32_t output = 0; // nearest state on the failure chain (itself included) that ends a pattern; 0: none
        int pattern = -1;         // the pattern that ends exactly here
    };

    std::uint32_t Child(std::uint32_t state, unsigned char byte) const;
    std::uint32_t Next(std::uint32_t state, unsigned char byte) const;

    std::vector<State> m_states{1};
    std::vector<std::uint32_t> m_rootNext = std::vector<std::uint32_t>(256, 0);
    std::vector<std::size_t> m_lengths;
};
