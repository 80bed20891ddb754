#include "convert/nearest_heading.h"

#include <algorithm>
#include <new>
#include <numeric>
#include <utility>

namespace quillmere {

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
{
    // The root's number, and kNoIndex above it, must fit; an outline of that many headings or names cannot be
    // held anyway, and ends the export as any allocation that cannot be made.
    if (std::max({parentOf.size(), members.size(), groups}) >= kNoIndex) throw std::bad_alloc();
    const auto index = [](std::size_t n) { return static_cast<Index>(n); };
    const Index n = index(parentOf.size());
    m_root = n;
    m_firstOf.assign(groups, kNoIndex);
    m_lastOf.assign(groups, kNoIndex);
    m_firstMember.assign(std::size_t{n} + 1, 0);
    m_memberGroup.reserve(members.size());
    m_memberHeading.reserve(members.size());
    m_nextSame.assign(members.size(), kNoIndex);
    for (std::size_t m = 0; m < members.size(); ++m) {
        ++m_firstMember[members[m].heading + 1];
        m_memberGroup.push_back(index(members[m].group));
        m_memberHeading.push_back(index(members[m].heading));
        Index& last = m_lastOf[members[m].group];
        (last == kNoIndex ? m_firstOf[members[m].group] : m_nextSame[last]) = index(m);
        last = index(m);
    }
    std::partial_sum(m_firstMember.begin(), m_firstMember.end(), m_firstMember.begin());

    m_parent.reserve(std::size_t{n} + 1);
    for (const std::size_t parent : TreeParents(parentOf)) m_parent.push_back(parent == kNone ? n : index(parent));
    m_parent.push_back(n);
    m_end.resize(std::size_t{n} + 1);
    for (Index h = 0; h < n; ++h) m_end[h] = h + 1;
    m_end[n] = n;
    // Children come after their parent, so walking backwards completes each subtree before its parent needs it.
    for (Index h = n; h-- > 0;) {
        if (m_parent[h] != n) m_end[m_parent[h]] = std::max(m_end[m_parent[h]], m_end[h]);
    }
    Restart();
}

void CNearestHeading::Restart()
{
    const Index n = m_root;
    std::fill(m_lastOf.begin(), m_lastOf.end(), kNoIndex);
    m_path.assign(1, n);
    m_pathIndex.assign(std::size_t{n} + 1, 0);
    m_set.resize(std::size_t{n} + 1);
    std::iota(m_set.begin(), m_set.end(), Index{0});
    m_rank.assign(std::size_t{n} + 1, 0);
    m_ancestor = m_set;
}

CNearestHeading::Index CNearestHeading::Find(Index heading)
{
    Index root = heading;
    while (m_set[root] != root) root = m_set[root];
    while (m_set[heading] != root) heading = std::exchange(m_set[heading], root);
    return root;
}

void CNearestHeading::Finish(Index heading)
{
    const Index parent = m_parent[heading];
    Index a = Find(heading);
    Index b = Find(parent);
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
    m_pathIndex[heading] = static_cast<Index>(m_path.size());
    m_path.push_back(static_cast<Index>(heading));
    for (Index m = m_firstMember[heading]; m < m_firstMember[heading + 1]; ++m) m_lastOf[m_memberGroup[m]] = m;
}

std::size_t CNearestHeading::Current() const
{
    return m_path.size() > 1 ? m_path.back() : kNone;
}

std::size_t CNearestHeading::Nearest(std::size_t group)
{
    const Index lastMember = m_lastOf[group];
    const Index nextMember = lastMember == kNoIndex ? m_firstOf[group] : m_nextSame[lastMember];
    const Index before = lastMember == kNoIndex ? kNoIndex : m_memberHeading[lastMember];
    const Index after = nextMember == kNoIndex ? kNoIndex : m_memberHeading[nextMember];
    if (before == kNoIndex || after == kNoIndex) return Wide(before == kNoIndex ? after : before);
    // The common ancestor of the mention with the heading before it lies on the path. When it is the current
    // heading, nothing after can be nearer; otherwise the heading after is nearer exactly when it lies below the
    // next heading on the path, the one the mention is under.
    const Index common = m_ancestor[Find(before)];
    if (common == m_path.back()) return before;
    const Index below = m_path[m_pathIndex[common] + 1];
    return after < m_end[below] ? after : before;
}

} // namespace quillmere
