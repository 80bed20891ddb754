#pragma once

#include <cstddef>
#include <vector>

// Chooses, among the headings that share one text (a group), the one nearest a mention: the one with the closest
// common ancestor, and among equals the nearest before the mention, else the nearest after.
//
// Headings are numbered 0 to n-1 in outline order, which visits the heading tree depth first. For a mention, the
// deepest common ancestor with any heading of the group is reached either by the last heading of the group before
// the mention or by the first one after it (the common ancestor gets no deeper as a heading lies further away in
// that order), so only those two are compared. The outline is walked once: Enter each heading as the walk reaches
// it; Nearest answers for a mention in the body of the heading entered last. The common ancestor of the last
// heading and the current one comes from a union-find of the headings whose subtrees have ended, so the whole walk
// takes time linear in the headings and the mentions (up to the inverse Ackermann factor of union-find).
class CNearestHeading {
public:
    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

    // groupOf: each heading's group, kNone for one in no group; parentOf: each heading's parent heading, kNone for a
    // heading without one. A parent comes before its children; one that is not an ancestor of the heading before
    // its child (whose subtree the child would not follow) is taken as none.
    CNearestHeading(std::vector<std::size_t> groupOf, const std::vector<std::size_t>& parentOf, std::size_t groups);

    void Enter(std::size_t heading);
    // The heading entered last, whose body the walk is in; kNone before the first heading.
    std::size_t Current() const;
    // The heading of the group nearest a mention in the current body.
    std::size_t Nearest(std::size_t group);

private:
    std::size_t Find(std::size_t heading);
    void Finish(std::size_t heading);

    std::size_t m_root; // stands above every heading without a parent
    std::vector<std::size_t> m_groupOf;
    std::vector<std::size_t> m_parent;
    std::vector<std::size_t> m_end;      // the first heading after each heading's subtree
    std::vector<std::size_t> m_nextSame; // the next heading of the same group
    std::vector<std::size_t> m_firstOf;  // per group
    std::vector<std::size_t> m_lastOf;   // per group: the last heading entered
    std::vector<std::size_t> m_path;     // the current heading and its ancestors, the root first
    std::vector<std::size_t> m_pathIndex;
    // Union-find of the headings whose subtrees the walk has left: each set's deepest ancestor on the path.
    std::vector<std::size_t> m_set;
    std::vector<std::size_t> m_rank;
    std::vector<std::size_t> m_ancestor;
};
