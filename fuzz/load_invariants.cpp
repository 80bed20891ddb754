/*
 * Works out from the raw bytes, with a small line parser of its own, which headings and how many
 * body lines a load must give, then walks the loaded items against that. Expect does the parsing
 * and CheckLoaded the comparing: encoding and status first, then the flags, then ids, parents,
 * levels and texts item by item, and last the totals, which show whether anything was lost.
 */
#include "fuzz/fuzz_check.h"
#include "fuzz/invariants.h"

#include <algorithm>
#include <set>

namespace {

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

struct ExpectedHeading {
    int depth;
    std::string text;
};

// What the reader must make of the bytes: the heading lines in order and the number of body lines after the first.
struct ExpectedOutline {
    std::vector<ExpectedHeading> headings;
    std::size_t bodyLines = 0;
};

// Lines end at LF, and a CR right before the LF belongs to the line end; in a text without LF lines end at CR. A
// last line without a line end counts.
ExpectedOutline Expect(std::string_view text)
{
    ExpectedOutline out;
    // Chosen once for the whole text: a single LF anywhere means that a lone CR ends no line.
    const char end = text.find('\n') == std::string_view::npos ? '\r' : '\n';
    while (!text.empty()) {
        const std::size_t nl = text.find(end);
        std::string_view line = text.substr(0, nl);
        // A line end at the very end leaves the text empty, so no empty last line is counted.
        text.remove_prefix(nl == std::string_view::npos ? text.size() : nl + 1);
        if (end == '\n' && nl != std::string_view::npos && !line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (!line.empty() && line.front() == '.') {
            // "..Foo" gives depth 2 and "Foo"; for "..." the search finds nothing, min turns npos
            // into 3, and the text becomes ".".
            const std::size_t dots = std::min(line.find_first_not_of('.'), line.size());
            out.headings.push_back({static_cast<int>(dots), std::string(dots == line.size() ? "." : line.substr(dots))});
        } else if (!out.headings.empty()) {
            ++out.bodyLines;
        }
    }
    return out;
}

bool IsAscii(std::string_view s)
{
    return std::all_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

} // namespace

void CheckLoaded(const COutline& outline, const LoadResult& result, EncodingMode mode, std::string_view input)
{
    switch (mode) {
    case EncodingMode::Utf8: Require(outline.m_codePage == CodePage::Utf8, "forced UTF-8 is used"); break;
    case EncodingMode::Cp932: Require(outline.m_codePage == CodePage::Cp932, "forced CP932 is used"); break;
    case EncodingMode::Auto:
        Require(!IsAscii(input) || outline.m_codePage == CodePage::Utf8, "ASCII input reads as UTF-8");
        break;
    }
    Require(result.status != LoadResult::Status::ReadError && !result.failure,
            "an outline held in memory loads without a failure");
    // Removed in every mode, else a first line after the mark would not begin with its dot and
    // would count as no heading.
    if (input.starts_with(kUtf8Bom)) input.remove_prefix(kUtf8Bom.size());
    const ExpectedOutline expected = Expect(input);

    Require(result.Loaded() == !expected.headings.empty() && outline.m_bLoaded == result.Loaded(),
            "loaded exactly when there is a heading line");
    Require(!outline.m_bEscaped && !outline.m_bNumbered, "a load starts unescaped and unnumbered");
    if (expected.headings.empty()) {
        Require(outline.m_items.empty(), "no heading line gives no items");
        return;
    }
    const COutlineItem& first = *outline.m_items.front();
    Require(first.m_nKind == ITEM_HEADING && first.m_nLevel == 1 && first.m_nId == 0 && first.m_nParentId == -1,
            "the first item is the root heading");

    std::size_t heading = 0;
    std::size_t bodyLines = 0;
    int lastId = -1;
    std::set<int> headingIds;
    const COutlineItem* previous = nullptr;
    std::string rootText;
    for (const auto& item : outline.m_items) {
        if (item->m_nKind == ITEM_HEADING) {
            Require(heading < expected.headings.size(), "no more headings than heading lines");
            const ExpectedHeading& e = expected.headings[heading];
            // The first heading is a root whatever its dots: "...A" at the start has level 1 and
            // id 0. For the lines ".A", "x", "..B", ".C" the ids are 0, 1, 2, 0.
            const bool root = heading == 0 || e.depth == 1;
            Require(item->m_strText.str() == e.text, "a heading's text is its line without the leading dots");
            Require(item->m_nLevel == (root ? 1 : e.depth), "a heading's level is its number of dots");
            Require(item->m_nId == (root ? 0 : lastId + 1), "heading ids count on, a root restarts at 0");
            Require(root ? item->m_nParentId == -1 : headingIds.count(item->m_nParentId) == 1,
                    "a heading's parent is an earlier heading");
            if (root) rootText = e.text;
            // Added after the parent check, which accepts only the ids of headings met earlier.
            headingIds.insert(item->m_nId);
            ++heading;
        } else {
            Require(item->m_nKind == ITEM_TEXT, "a load makes only headings and text items");
            // Requiring a heading right before means that adjacent body lines must share one text
            // item.
            Require(previous != nullptr && previous->m_nKind == ITEM_HEADING, "a text item follows a heading");
            Require(item->m_nParentId == previous->m_nId, "a text item belongs to the heading before it");
            Require(item->m_nId == lastId + 1, "a text item takes the next id");
            const std::string& text = item->m_strText.str();
            Require(!text.empty() && text.back() == '\n', "each body line ends with a line break");
            // A line holds no LF of its own, so counting LF counts lines: an item of the lines "x"
            // and "y" adds 2.
            bodyLines += static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
        }
        lastId = item->m_nId;
        previous = item;
    }
    // The loop catches surplus headings; only the totals show missing ones.
    Require(heading == expected.headings.size(), "every heading line gives a heading");
    Require(bodyLines == expected.bodyLines, "every body line after the first heading is kept");
    Require(outline.m_strBaseName.str() == rootText, "the base name is the last root heading's text");
}
