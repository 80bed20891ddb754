#pragma once

#include <cstddef>
#include <string_view>

// Finds every occurrence of one pattern in a text, overlapping ones included, in time linear in the text and the
// pattern and with no room beyond a few numbers (the two-way search): for a pattern too long to put into an
// automaton, which would take room per byte of it.
class CTwoWaySearch {
public:
    // pattern must not be empty and must outlive the search.
    explicit CTwoWaySearch(std::string_view pattern);

    // Calls found(begin) for each occurrence, left to right.
    template <typename Found>
    void ForEach(std::string_view text, Found&& found) const;

private:
    bool Equal(std::size_t i, std::string_view text, std::size_t at) const
    {
        return m_pattern[i] == text[at + i];
    }

    std::string_view m_pattern;
    // The critical factorization: the pattern is compared from m_split on, then back from m_split - 1.
    std::size_t m_split = 0;
    std::size_t m_period = 0;
    // Whether the left part repeats at m_period, so that what an occurrence proved can be remembered.
    bool m_periodic = false;
};

template <typename Found>
void CTwoWaySearch::ForEach(std::string_view text, Found&& found) const
{
    const std::size_t m = m_pattern.size();
    if (text.size() < m) return;
    const std::size_t last = text.size() - m; // the last place an occurrence may begin
    std::size_t at = 0;
    // The bytes at the front of the pattern known to match at this place, after a shift by the period.
    std::size_t memory = 0;
    while (at <= last) {
        std::size_t i = std::max(m_split, memory);
        while (i < m && Equal(i, text, at)) ++i;
        if (i < m) {
            at += i - m_split + 1;
            memory = 0;
            continue;
        }
        std::size_t j = m_split;
        while (j > memory && Equal(j - 1, text, at)) --j;
        if (j <= memory) found(at);
        at += m_period;
        memory = m_periodic ? m - m_period : 0;
    }
}
