#pragma once

#include "outline/mbcs.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

namespace quillmere {

// The id a heading's text gives on a page of the modern layout, before it is made unique on its page. The text is
// the heading as the pages show it, escaped for HTML. ASCII letters are lowered, digits and "_" kept, runs of spaces,
// other punctuation and entities become one "-", other characters (Japanese included) stay as they are. With numbering on, the outline
// number in front is left out, so that inserting a chapter keeps the ids of the others. "section" when nothing is
// left.
std::string HeadingIdBase(CodePage cp, std::string_view shownText, bool numbered);

// The ids already given on one page: the page's own element ids and numeric anchors are reserved first, and a
// repeated base gets "-2", "-3" and so on, skipping any that is taken.
class CPageIds {
public:
    // expected: about how many ids the page will hold, so that the table is sized once.
    CPageIds(std::initializer_list<std::string_view> reserved, std::size_t expected = 0);
    // Returns whether the id was still free.
    bool Reserve(std::string id);
    std::string Unique(const std::string& base);

private:
    std::unordered_set<std::string> m_used;
    std::unordered_map<std::string, int> m_nextSuffix; // by base: the suffix to try first
};

} // namespace quillmere
