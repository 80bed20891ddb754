#include "convert/mention_automaton.h"

#include <algorithm>
#include <queue>

namespace {
constexpr std::uint32_t kNone = 0xFFFFFFFF;
}

std::uint32_t CMentionAutomaton::Child(std::uint32_t state, unsigned char byte) const
{
    const std::vector<Edge>& edges = m_states[state].edges;
    const auto it = std::lower_bound(edges.begin(), edges.end(), byte,
                                     [](const Edge& e, unsigned char b) { return e.byte < b; });
    return it != edges.end() && it->byte == byte ? it->target : kNone;
}

int CMentionAutomaton::Add(std::string_view pattern)
{
    std::uint32_t state = 0;
    for (const char c : pattern) {
        const auto byte = static_cast<unsigned char>(c);
        std::vector<Edge>& edges = m_states[state].edges;
        const auto it = std::lower_bound(edges.begin(), edges.end(), byte,
                                         [](const Edge& e, unsigned char b) { return e.byte < b; });
        if (it != edges.end() && it->byte == byte) {
            state = it->target;
            continue;
        }
        const auto next = static_cast<std::uint32_t>(m_states.size());
        edges.insert(it, Edge{byte, next});
        m_states.emplace_back();
        state = next;
    }
    const int index = static_cast<int>(m_lengths.size());
    m_states[state].pattern = index;
    m_lengths.push_back(pattern.size());
    return index;
}

void CMentionAutomaton::Build()
{
    // Breadth first, so that every state's failure target is complete before the state's children need it.
    std::queue<std::uint32_t> queue;
    for (const Edge& e : m_states[0].edges) {
        m_rootNext[e.byte] = e.target;
        m_states[e.target].fail = 0;
        queue.push(e.target);
    }
    while (!queue.empty()) {
        const std::uint32_t state = queue.front();
        queue.pop();
        State& s = m_states[state];
        const std::uint32_t failOutput = m_states[s.fail].output;
        s.output = s.pattern >= 0 ? state : failOutput;
        for (const Edge& e : s.edges) {
            std::uint32_t f = s.fail;
            m_states[e.target].fail = Next(f, e.byte);
            queue.push(e.target);
        }
    }
}

std::uint32_t CMentionAutomaton::Next(std::uint32_t state, unsigned char byte) const
{
    for (;;) {
        if (state == 0) return m_rootNext[byte];
        const std::uint32_t child = Child(state, byte);
        if (child != kNone) return child;
        state = m_states[state].fail;
    }
}

void CMentionAutomaton::Scan(std::string_view text, std::vector<Occurrence>& out) const
{
    std::uint32_t state = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        state = Next(state, static_cast<unsigned char>(text[i]));
        for (std::uint32_t o = m_states[state].output; o != 0; o = m_states[m_states[o].fail].output) {
            const int pattern = m_states[o].pattern;
            out.push_back({i + 1 - m_lengths[static_cast<std::size_t>(pattern)], pattern});
        }
    }
}
