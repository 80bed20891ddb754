#include "outline/outline_converter.h"

#include <string>

void COutlineConverter::NumberHeadings()
{
    if (m_bNumbered) return;
    m_bNumbered = true;

    // m_levelStack holds the parent ids whose children are being counted, in increasing order; counters[i] counts
    // the headings met so far under entry i. Counter 0 belongs to the root's parent and is never shown.
    m_levelStack.clear();
    std::vector<int> counters;
    for (const auto& item : m_items) {
        if (item->m_nKind != ITEM_HEADING) continue;
        const int p = item->m_nParentId;
        // Climbing back stops at the bottom of the stack: after a second root a parent id can be missing from it.
        while (!m_levelStack.empty() && m_levelStack.back() > p && m_levelStack.size() > 1) {
            m_levelStack.pop_back();
            counters.pop_back();
        }
        if (!m_levelStack.empty() && m_levelStack.back() == p) {
            ++counters.back();
        } else {
            m_levelStack.push_back(p);
            counters.push_back(1);
        }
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
