#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

namespace quillmere {

// Chooses, among the headings of one group (those found by one name), the one nearest a mention: the one with the
// closest common ancestor, and among equals the nearest before the mention, else the nearest after. A heading may
// belong to several groups: its text, and the other names it is found by.
//
// Headings are numbered 0 to n-1 in outline order, which visits the heading tree depth first. For a mention, the
// deepest common ancestor with any heading of the group is reached either by the last heading of the group before
// the mention or by the first one after it (the common ancestor gets no deeper as a heading lies further away in
// that order), so only those two are compared. The outline is walked once: Enter each heading as the walk reaches
// it; Nearest answers for a mention in the body of the heading entered last. The common ancestor of the last
// heading and the current one comes from a union-find of the headings whose subtrees have ended, so the whole walk
// takes time linear in the headings, their groups and the mentions (up to the inverse Ackermann factor of
// union-find).
// The parent of each heading in the tree of headings: parentOf[h], unless the walk in outline order has left that
// heading's subtree before h (the reader gives such a parent after a second root heading), which makes h a heading
// at the top, with kNone. A parent comes before its children.
std::vector<std::size_t> TreeParents(const std::vector<std::size_t>& parentOf);

class CNearestHeading {
public:
    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

    // That a heading belongs to a group.
    struct Member {
        std::size_t heading;
        std::size_t group;
    };

    // members: in the order of their headings, a heading at most once per group; parentOf: each heading's parent
    // heading, kNone for a heading without one, taken as TreeParents takes them.
    CNearestHeading(const std::vector<Member>& members, const std::vector<std::size_t>& parentOf,
                    std::size_t groups);

    void Enter(std::size_t heading);
    // Starts the walk again before the first heading, for another pass over the outline.
    void Restart();
    // The heading entered last, whose body the walk is in; kNone before the first heading.
    std::size_t Current() const;
    // The heading of the group nearest a mention in the current body, kNone when the group has none.
    std::size_t Nearest(std::size_t group);

private:
    // The tables hold headings, members and groups in 32 bits, for they are held through the whole link step: one
    // heading per journal entry makes them several times the input's size in 64 bits.
    using Index = std::uint32_t;
    static constexpr Index kNoIndex = std::numeric_limits<Index>::max();

    static std::size_t Wide(Index index) { return index == kNoIndex ? kNone : index; }
    Index Find(Index heading);
    void Finish(Index heading);

    Index m_root = 0; // stands above every heading without a parent
    std::vector<Index> m_firstMember; // per heading, and one past the last: its first entry of the members
    std::vector<Index> m_memberGroup;
    std::vector<Index> m_memberHeading;
    std::vector<Index> m_nextSame; // per member: the next member of the same group
    std::vector<Index> m_firstOf;  // per group: its first member
    std::vector<Index> m_lastOf;   // per group: its member entered last
    std::vector<Index> m_parent;
    std::vector<Index> m_end;      // the first heading after each heading's subtree
    std::vector<Index> m_path;     // the current heading and its ancestors, the root first
    std::vector<Index> m_pathIndex;
    // Union-find of the headings whose subtrees the walk has left: each set's deepest ancestor on the path.
    std::vector<Index> m_set;
    std::vector<Index> m_rank;
    std::vector<Index> m_ancestor;
};

} // namespace quillmere
