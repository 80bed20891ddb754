#pragma once

#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

namespace quillmere {

// Finds the closing strings of the elements of one text item. Find gives exactly what a plain search of the text
// from a position gives, but in time linear in the text over all calls: an element's closing string is searched
// first as written and then in capitals, and the search as written fails to the end of the text for every element
// of a body that closes its elements in capitals. After the first search of a closing string "/name>" that fails,
// one pass over the text records where each string of that form occurs last, so a later search that cannot succeed
// returns at once and every search that runs ends at the element it finds.
class CClosingTagSearch {
public:
    explicit CClosingTagSearch(std::string_view text) : m_text(text) {}

    // The index of the first occurrence of closing in the text at or after from, or npos.
    std::size_t Find(std::string_view closing, std::size_t from);

private:
    void RecordLastOccurrences();
    // False when the text holds closing nowhere at or after from; true when it may.
    bool MayOccurFrom(std::string_view closing, std::size_t from) const;

    std::string_view m_text;
    bool m_recorded = false;
    // Sorted by key: the key of a name and the index of the last "/" that begins "/name>" in the text.
    std::vector<std::pair<std::uint64_t, std::size_t>> m_lastOccurrence;
};

} // namespace quillmere
