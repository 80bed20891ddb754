#include "convert/nearest_heading.h"

#include <algorithm>
#include <numeric>
#include <utility>

std::vector<std::size_t> TreeParents(const std::vector<std::size_t>& parentOf)
{
    const std::size_t n = parentOf.size();
    std::vector<std::size_t> parents(n, CNearestHeading::kNone);
    // A heading's subtree must follow it without a gap, so only a parent still open on the walk's path counts.
    std::vector<bool> open(n, false);
    std::vector<std::size_t> path;
    for (std::size_t h = 0; h < n; ++h) {
        if (parentOf[h] != CNearestHeading::kNone && open[parentOf[h]]) parents[h] = parentOf[h];
        while (!path.empty() && path.back() != parents[h]) {
            open[path.back()] = false;
            path.pop_back();
        }
        path.push_back(h);
        open[h] = true;
    }
    return parents;
}

CNearestHeading::CNearestHeading(const std::vector<Member>& members, const std::vector<std::size_t>& parentOf,
                                 std::size_t groups)
    : m_root(parentOf.size()), m_firstOf(groups, kNone), m_lastOf(groups, kNone)
{
    const std::size_t n = m_root;
    m_firstMember.assign(n + 1, 0);
    m_memberGroup.reserve(members.size());
    m_memberHeading.reserve(members.size());
    m_nextSame.assign(members.size(), kNone);
    for (std::size_t m = 0; m < members.size(); ++m) {
        ++m_firstMember[members[m].heading + 1];
        m_memberGroup.push_back(members[m].group);
        m_memberHeading.push_back(members[m].heading);
        std::size_t& last = m_lastOf[members[m].group];
        (last == kNone ? m_firstOf[members[m].group] : m_nextSame[last]) = m;
        last = m;
    }
    std::partial_sum(m_firstMember.begin(), m_firstMember.end(), m_firstMember.begin());

    m_parent = TreeParents(parentOf);
    for (std::size_t& parent : m_parent)
        if (parent == kNone) parent = n;
    m_parent.push_back(n);
    m_end.resize(n + 1);
    for (std::size_t h = 0; h < n; ++h) m_end[h] = h + 1;
    m_end[n] = n;
    // Children come after their parent, so walking backwards completes each subtree before its parent needs it.
    for (std::size_t h = n; h-- > 0;) {
        if (m_parent[h] != n) m_end[m_parent[h]] = std::max(m_end[m_parent[h]], m_end[h]);
    }
    Restart();
}

void CNearestHeading::Restart()
{
    const std::size_t n = m_root;
    std::fill(m_lastOf.begin(), m_lastOf.end(), kNone);
    m_path.assign(1, n);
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
    for (std::size_t m = m_firstMember[heading]; m < m_firstMember[heading + 1]; ++m) m_lastOf[m_memberGroup[m]] = m;
}

std::size_t CNearestHeading::Current() const
{
    return m_path.size() > 1 ? m_path.back() : kNone;
}

std::size_t CNearestHeading::Nearest(std::size_t group)
{
    const std::size_t lastMember = m_lastOf[group];
    const std::size_t nextMember = lastMember == kNone ? m_firstOf[group] : m_nextSame[lastMember];
    const std::size_t before = lastMember == kNone ? kNone : m_memberHeading[lastMember];
    const std::size_t after = nextMember == kNone ? kNone : m_memberHeading[nextMember];
    if (before == kNone || after == kNone) return before == kNone ? after : before;
    // The common ancestor of the mention with the heading before it lies on the path. When it is the current
    // heading, nothing after can be nearer; otherwise the heading after is nearer exactly when it lies below the
    // next heading on the path, the one the mention is under.
    const std::size_t common = m_ancestor[Find(before)];
    if (common == m_path.back()) return before;
    const std::size_t below = m_path[m_pathIndex[common] + 1];
    return after < m_end[below] ? after : before;
}
