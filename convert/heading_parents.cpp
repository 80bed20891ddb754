#include "convert/heading_parents.h"

#include "convert/nearest_heading.h"

#include <unordered_map>

std::vector<std::size_t> HeadingParents(const COutline& outline)
{
    const std::vector<const COutlineItem*>& headings = outline.m_headings;
    std::vector<std::size_t> parentOf;
    parentOf.reserve(headings.size());
    std::unordered_map<int, std::size_t> indexOfId;
    for (std::size_t index = 0; index < headings.size(); ++index) {
        const auto parent = indexOfId.find(headings[index]->m_nParentId);
        parentOf.push_back(parent == indexOfId.end() ? CNearestHeading::kNone : parent->second);
        // After a second root heading ids start again; a parent id names the latest heading that has it.
        indexOfId[headings[index]->m_nId] = index;
    }
    return TreeParents(parentOf);
}
