#include "convert/mention_automaton.h"

#include <algorithm>
#include <numeric>

int CMentionAutomaton::Add(std::string_view pattern)
{
    m_patterns.push_back(pattern);
    return static_cast<int>(m_patterns.size() - 1);
}

void CMentionAutomaton::Build()
{
    // The trie is built from the patterns in byte order: each pattern shares with the one before it exactly the
    // path of their common prefix, so its new states hang off that path, and every state's edges come out in byte
    // order, one state after another, with no search and no list per state.
    std::vector<std::uint32_t> order(m_patterns.size());
    std::iota(order.begin(), order.end(), 0U);
    std::sort(order.begin(), order.end(),
              [this](std::uint32_t a, std::uint32_t b) { return m_patterns[a] < m_patterns[b]; });

    struct TrieEdge {
        State parent;
        State child;
        unsigned char byte;
    };
    std::vector<TrieEdge> trie;
    m_pattern.assign(1, -1);
    m_depth.assign(1, 0);
    std::vector<State> path{0}; // path[d]: the state at depth d on the path of the pattern before
    std::string_view previous;
    for (const std::uint32_t index : order) {
        const std::string_view pattern = m_patterns[index];
        const std::size_t shared =
            static_cast<std::size_t>(std::mismatch(pattern.begin(), pattern.end(), previous.begin(), previous.end()).first -
                                     pattern.begin());
        path.resize(shared + 1);
        for (std::size_t d = shared; d < pattern.size(); ++d) {
            const auto child = static_cast<State>(m_pattern.size());
            trie.push_back({path[d], child, static_cast<unsigned char>(pattern[d])});
            m_pattern.push_back(-1);
            m_depth.push_back(static_cast<std::uint32_t>(d + 1));
            path.push_back(child);
        }
        m_pattern[path[pattern.size()]] = static_cast<int>(index);
        previous = pattern;
    }

    const std::size_t states = m_pattern.size();
    m_states.assign(states, StateRecord{});
    for (const TrieEdge& e : trie) ++m_states[e.parent].edgeCount;
    std::uint32_t first = 0;
    for (StateRecord& state : m_states) {
        state.firstEdge = first;
        first += state.edgeCount;
    }
    // The edges of one parent were made in byte order, so placing them in the order made keeps them sorted.
    m_edges.assign(trie.size(), Edge{});
    {
        std::vector<std::uint32_t> filled(states, 0);
        for (const TrieEdge& e : trie)
            m_edges[m_states[e.parent].firstEdge + filled[e.parent]++] = Edge{e.child, e.byte};
    }
    trie.clear();
    trie.shrink_to_fit();

    // Breadth first, so that every state's failure target is complete before its children need it.
    std::vector<State> queue;
    queue.reserve(states);
    for (std::uint32_t e = 0; e < m_states[0].edgeCount; ++e) {
        m_rootNext[m_edges[e].byte] = m_edges[e].target;
        queue.push_back(m_edges[e].target);
    }
    for (std::size_t head = 0; head < queue.size(); ++head) {
        const State state = queue[head];
        StateRecord& record = m_states[state];
        record.output = m_pattern[state] >= 0 ? state : m_states[record.fail].output;
        for (std::uint32_t e = record.firstEdge; e < record.firstEdge + record.edgeCount; ++e) {
            m_states[m_edges[e].target].fail = Next(record.fail, m_edges[e].byte);
            queue.push_back(m_edges[e].target);
        }
    }
}
