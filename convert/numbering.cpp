#include "convert/numbering.h"

#include "outline/parent_climb.h"

#include <string>

namespace quillmere {

void NumberHeadings(COutline& outline)
{
    if (outline.m_bNumbered) return;
    outline.m_bNumbered = true;

    // counters[i] counts the headings met so far on level i of the climb. Level 0 belongs to the root's parent and
    // is never shown.
    CParentClimb climb;
    std::vector<int> counters;
    for (const auto& item : outline.m_items) {
        if (item->m_nKind != ITEM_HEADING) continue;
        const CParentClimb::Step step = climb.Enter(item->m_nParentId);
        counters.resize(counters.size() - step.closed);
        if (step.opened)
            counters.push_back(1);
        else
            ++counters.back();
        if (counters.size() < 2) continue;
        std::string number;
        for (std::size_t i = 1; i < counters.size(); ++i) {
            if (i > 1) number += '.';
            number += std::to_string(counters[i]);
        }
        number += ' ';
        item->m_strText = CString(number + item->m_strText.str());
    }
}

} // namespace quillmere
