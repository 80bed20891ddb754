/*
 * Groups the headings by text, sorts the distinct texts and writes the groups out one after
 * another, which makes equal texts the neighbours that LinkHeadings needs.
 */
#include "convert/links.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>

namespace quillmere {

std::vector<const COutlineItem*> SortHeadings(const COutline& outline)
{
    // Outlines repeat their heading texts, so the distinct texts are sorted and each brings its headings along.
    std::unordered_map<std::string_view, std::vector<const COutlineItem*>> byText;
    std::vector<std::string_view> texts;
    for (const COutlineItem* item : outline.m_headings) {
        auto [it, added] = byText.try_emplace(item->m_strText.str());
        if (added) texts.push_back(it->first);
        it->second.push_back(item);
    }
    const CodePage cp = outline.m_codePage;
    std::sort(texts.begin(), texts.end(), [cp](std::string_view a, std::string_view b) {
        // Sizes are in bytes. With longer texts first, "Data types" takes its mention before
        // "Data" can claim part of it.
        if (a.size() != b.size()) return a.size() > b.size();
        return CompareMbcs(cp, a, b) < 0;
    });
    std::vector<const COutlineItem*> headings;
    for (const std::string_view text : texts) {
        const std::vector<const COutlineItem*>& same = byText[text];
        // Each group was filled in outline order, so it is read backwards: headings 3 and 7 come
        // out as 7, 3.
        headings.insert(headings.end(), same.rbegin(), same.rend());
    }
    return headings;
}

} // namespace quillmere
