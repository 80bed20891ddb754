#include "convert/mention_automaton.h"

#include <algorithm>

int CMentionAutomaton::Add(std::string_view pattern)
{
    // Each byte of a pattern is one step down the trie: the trie costs the bytes of the patterns, however many of
    // them share a prefix.
    State state = 0;
    for (const char c : pattern) {
        const auto byte = static_cast<unsigned char>(c);
        std::vector<TrieEdge>& edges = m_trie[state];
        const auto it = std::lower_bound(edges.begin(), edges.end(), byte,
                                         [](const TrieEdge& e, unsigned char b) { return e.byte < b; });
        if (it != edges.end() && it->byte == byte) {
            state = it->target;
            continue;
        }
        const auto next = static_cast<State>(m_trie.size());
        edges.insert(it, TrieEdge{byte, next});
        m_trie.emplace_back();
        m_pattern.push_back(-1);
        m_depth.push_back(m_depth[state] + 1);
        state = next;
    }
    m_patterns.push_back(pattern);
    m_pattern[state] = static_cast<int>(m_patterns.size() - 1);
    return m_pattern[state];
}

void CMentionAutomaton::Build()
{
    // The trie's edges go into one array, each state's in byte order, beside one record per state.
    const std::size_t states = m_trie.size();
    m_states.assign(states, StateRecord{});
    std::uint32_t first = 0;
    for (std::size_t s = 0; s < states; ++s) {
        m_states[s].firstEdge = first;
        m_states[s].edgeCount = static_cast<std::uint32_t>(m_trie[s].size());
        first += m_states[s].edgeCount;
    }
    m_edges.clear();
    m_edges.reserve(first);
    for (std::vector<TrieEdge>& edges : m_trie) {
        for (const TrieEdge& e : edges) m_edges.push_back(Edge{e.target, e.byte});
        // Given back state by state, so that the trie and its flat copy are not both held whole.
        std::vector<TrieEdge>().swap(edges);
    }
    m_trie.clear();
    m_trie.shrink_to_fit();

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
