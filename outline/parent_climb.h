#pragma once

#include <cstddef>
#include <vector>

namespace quillmere {

// Rebuilds the nesting of headings met in document order from their parent ids alone. A heading whose parent id is
// larger than that of the innermost open level opens a level of its own; one with a smaller parent id closes
// levels until it meets its parent's. The first level is never closed: after a second root a parent id can be
// missing from the stack. Numbering and the tree page follow the same climb.
class CParentClimb {
public:
    struct Step {
        std::size_t closed; // levels closed before the heading
        bool opened;        // the heading opens a new level (the first heading always does)
    };

    Step Enter(int parentId)
    {
        std::size_t closed = 0;
        while (m_parents.size() > 1 && m_parents.back() > parentId) {
            m_parents.pop_back();
            ++closed;
        }
        if (!m_parents.empty() && m_parents.back() == parentId) return {closed, false};
        m_parents.push_back(parentId);
        return {closed, true};
    }

    std::size_t Depth() const { return m_parents.size(); }

private:
    std::vector<int> m_parents; // the parent id of each open level, in increasing order
};

} // namespace quillmere
