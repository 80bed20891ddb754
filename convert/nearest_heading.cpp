#include "convert/nearest_heading.h"

#include <algorithm>
#include <numeric>
#include <utility>

CNearestHeading::CNearestHeading(std::vector<std::size_t> groupOf, const std::vector<std::size_t>& parentOf,
                                 std::size_t groups)
    : m_root(groupOf.size()), m_groupOf(std::move(groupOf)), m_firstOf(groups, kNone), m_lastOf(groups, kNone)
{
    const std::size_t n = m_root;
    m_parent.resize(n + 1, n);
    m_end.resize(n + 1);
    m_nextSame.assign(n, kNone);
    // A heading's subtree must follow it without a gap, so a parent that the walk has left already (the reader
    // gives one after a second root heading) does not count: such a heading stands at the top.
    std::vector<bool> open(n + 1, false);
    open[n] = true;
    std::vector<std::size_t> path{n};
    for (std::size_t h = 0; h < n; ++h) {
        if (parentOf[h] != kNone && open[parentOf[h]]) m_parent[h] = parentOf[h];
        while (path.back() != m_parent[h]) {
            open[path.back()] = false;
            path.pop_back();
        }
        path.push_back(h);
        open[h] = true;
        m_end[h] = h + 1;
        if (m_groupOf[h] == kNone) continue;
        std::size_t& last = m_lastOf[m_groupOf[h]];
        (last == kNone ? m_firstOf[m_groupOf[h]] : m_nextSame[last]) = h;
        last = h;
    }
    m_end[n] = n;
    // Children come after their parent, so walking backwards completes each subtree before its parent needs it.
    for (std::size_t h = n; h-- > 0;) {
        if (m_parent[h] != n) m_end[m_parent[h]] = std::max(m_end[m_parent[h]], m_end[h]);
    }
    std::fill(m_lastOf.begin(), m_lastOf.end(), kNone);
    m_path.push_back(n);
    m_pathIndex.assign(n + 1, 0);
    m_set.resize(n + 1);
    std::iota(m_set.begin(), m_set.end(), std::size_t{0});
    m_rank.assign(n + 1, 0);
    m_ancestor = m_set;
}

std::size_t CNearestHeading::Find(std::size_t heading)
{
    std::size_t root = heading;
    while (m_set[root] != root) root = m_set[root];
    while (m_set[heading] != root) heading = std::exchange(m_set[heading], root);
    return root;
}

void CNearestHeading::Finish(std::size_t heading)
{
    const std::size_t parent = m_parent[heading];
    std::size_t a = Find(heading);
    std::size_t b = Find(parent);
    if (m_rank[a] > m_rank[b]) std::swap(a, b);
    m_set[a] = b;
    if (m_rank[a] == m_rank[b]) ++m_rank[b];
    m_ancestor[b] = parent;
}

void CNearestHeading::Enter(std::size_t heading)
{
    while (m_path.size() > 1 && m_path.back() != m_parent[heading]) {
        Finish(m_path.back());
        m_path.pop_back();
    }
    m_pathIndex[heading] = m_path.size();
    m_path.push_back(heading);
    if (m_groupOf[heading] != kNone) m_lastOf[m_groupOf[heading]] = heading;
}

std::size_t CNearestHeading::Current() const
{
    return m_path.size() > 1 ? m_path.back() : kNone;
}

std::size_t CNearestHeading::Nearest(std::size_t group)
{
    const std::size_t before = m_lastOf[group];
    const std::size_t after = before == kNone ? m_firstOf[group] : m_nextSame[before];
    if (before == kNone || after == kNone) return before == kNone ? after : before;
    // The common ancestor of the mention with the heading before it lies on the path. When it is the current
    // heading, nothing after can be nearer; otherwise the heading after is nearer exactly when it lies below the
    // next heading on the path, the one the mention is under.
    const std::size_t common = m_ancestor[Find(before)];
    if (common == m_path.back()) return before;
    const std::size_t below = m_path[m_pathIndex[common] + 1];
    return after < m_end[below] ? after : before;
}
