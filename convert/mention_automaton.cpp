#include "convert/mention_automaton.h"

#include <algorithm>
#include <queue>

namespace {
constexpr std::uint32_t kNoState = 0xFFFFFFFF;
}

int CMentionAutomaton::Add(std::string_view pattern)
{
    std::uint32_t state = 0;
    for (const char c : pattern) {
        const auto byte = static_cast<unsigned char>(c);
        std::vector<TrieEdge>& edges = m_trie[state];
        const auto it = std::lower_bound(edges.begin(), edges.end(), byte,
                                         [](const TrieEdge& e, unsigned char b) { return e.byte < b; });
        if (it != edges.end() && it->byte == byte) {
            state = it->target;
            continue;
        }
        const auto next = static_cast<std::uint32_t>(m_trie.size());
        edges.insert(it, TrieEdge{byte, next});
        m_trie.emplace_back();
        m_pattern.push_back(-1);
        m_depth.push_back(m_depth[state] + 1);
        state = next;
    }
    const int index = static_cast<int>(m_patterns.size());
    m_patterns.push_back(pattern);
    m_pattern[state] = index;
    return index;
}

void CMentionAutomaton::Build()
{
    const std::size_t states = m_trie.size();
    m_firstEdge.assign(states + 1, 0);
    for (std::size_t s = 0; s < states; ++s) {
        m_firstEdge[s + 1] = m_firstEdge[s] + static_cast<std::uint32_t>(m_trie[s].size());
        for (const TrieEdge& e : m_trie[s]) {
            m_edgeBytes.push_back(e.byte);
            m_edgeTargets.push_back(e.target);
        }
    }
    m_fail.assign(states, 0);
    m_output.assign(states, 0);

    // Breadth first, so that every state's failure target is complete before its children need it.
    std::queue<std::uint32_t> queue;
    for (const TrieEdge& e : m_trie[0]) {
        m_rootNext[e.byte] = e.target;
        queue.push(e.target);
    }
    while (!queue.empty()) {
        const std::uint32_t state = queue.front();
        queue.pop();
        m_output[state] = m_pattern[state] >= 0 ? state : m_output[m_fail[state]];
        for (const TrieEdge& e : m_trie[state]) {
            m_fail[e.target] = Next(m_fail[state], e.byte);
            queue.push(e.target);
        }
    }
    m_trie.clear();
    m_trie.shrink_to_fit();
}

CMentionAutomaton::State CMentionAutomaton::Next(State state, unsigned char byte) const
{
    for (;;) {
        if (state == 0) return m_rootNext[byte];
        const std::uint32_t first = m_firstEdge[state];
        const std::uint32_t last = m_firstEdge[state + 1];
        std::uint32_t found = kNoState;
        if (last - first <= 8) {
            for (std::uint32_t e = first; e < last; ++e) {
                if (m_edgeBytes[e] == byte) {
                    found = m_edgeTargets[e];
                    break;
                }
            }
        } else {
            const auto begin = m_edgeBytes.begin() + first;
            const auto end = m_edgeBytes.begin() + last;
            const auto it = std::lower_bound(begin, end, byte);
            if (it != end && *it == byte) found = m_edgeTargets[static_cast<std::size_t>(it - m_edgeBytes.begin())];
        }
        if (found != kNoState) return found;
        state = m_fail[state];
    }
}
