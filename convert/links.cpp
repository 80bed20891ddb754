#include "convert/links.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

namespace quillmere {

std::vector<const COutlineItem*> SortHeadings(const COutline& outline)
{
    // The headings are sorted as records of their texts and places, so that a comparison reads no item and equal
    // texts fall together, the later heading first, without a table of the distinct texts.
    struct Record {
        std::string_view text;
        std::uint32_t place;
    };
    std::vector<Record> records;
    records.reserve(outline.m_headings.size());
    for (std::size_t i = 0; i < outline.m_headings.size(); ++i)
        records.push_back({outline.m_headings[i]->m_strText.str(), static_cast<std::uint32_t>(i)});
    const CodePage cp = outline.m_codePage;
    std::sort(records.begin(), records.end(), [cp](const Record& a, const Record& b) {
        if (a.text.size() != b.text.size()) return a.text.size() > b.text.size();
        if (const int c = CompareMbcs(cp, a.text, b.text); c != 0) return c < 0;
        // Distinct texts that the code page's order holds equal stay apart, each with its own headings.
        if (const int c = a.text.compare(b.text); c != 0) return c < 0;
        return a.place > b.place;
    });
    std::vector<const COutlineItem*> headings;
    headings.reserve(records.size());
    for (const Record& r : records) headings.push_back(outline.m_headings[r.place]);
    return headings;
}

} // namespace quillmere
