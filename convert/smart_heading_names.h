#pragma once

#include "convert/nearest_heading.h"
#include "convert/smart_chapters.h"
#include "outline/outline.h"

#include <algorithm>
#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// The names the smart rule finds headings by, and what it knows of each (smart_links.h).

// The text with ASCII letters in lower case, as manual page references are compared.
std::string FoldAscii(std::string_view text);

// What the rules need to know of a name.
struct NameTraits {
    bool tooShort = false;    // IsShortHeading: never linked
    bool sectionName = false; // its headings lie in two chapters or more: linked only inside the mention's chapter
    bool codeLike = false;    // IsCodeLike: a reader takes it for the thing it names in any chapter
    bool scoped = false;      // an option ("-l", "--all") or "name()" of a call without a qualified name: code
                              // of its page, so a heading of it deep in another page is some other command's
                              // option or some other thing's call
    bool shortWord = false;   // three characters or fewer, one of them outside ASCII: below a chapter, most often
                              // the common word
    bool lowerWord = false;   // one ASCII word in lower case ("exports", "mark"): below a chapter, most often the
                              // English word
};

// The names headings are found by, and the groups of headings each finds. Patterns: the names mentions are
// searched for, in link order, pattern g being pattern g of the mention search and group g: the heading texts and
// the aliases of glossed headings and call signatures. After them come the page groups, the headings a manual page
// reference "name(N)" can name, by their text with ASCII letters folded to lower case. Headings are numbered as
// in COutline::m_headings.
struct HeadingNames {
    explicit HeadingNames(const COutline& outline) : headings(outline.m_headings) {}

    const std::vector<const COutlineItem*>& headings; // outline order
    std::vector<std::string_view> patternText;
    std::vector<NameTraits> traits; // per pattern
    std::unordered_map<std::string, std::size_t> pageGroupOf;
    std::size_t groups = 0;
    std::vector<CNearestHeading::Member> members;
    std::vector<std::size_t> parentOf;  // per heading, in the tree
    ChapterTree tree;
    std::vector<bool> pageChapter;      // per heading: PageChapters
    std::deque<std::string> callNames;  // the texts "name()" of call signatures, which no heading text holds

    std::size_t Patterns() const { return traits.size(); }
    // The place in link order of a manual page reference of the given length: before the patterns no longer, which
    // are the last ones, as link order puts longer names first. Looked up rather than kept per length, which a
    // heading line as long as the outline would make a table eight times its size.
    std::size_t OrderOfReference(std::size_t length) const
    {
        const auto first = std::partition_point(patternText.begin(), patternText.end(),
                                                [&](std::string_view p) { return p.size() > length; });
        return 2 * static_cast<std::size_t>(first - patternText.begin());
    }
};

// Collects the names, groups, chapters and pages of the outline's headings; linkOrder: the headings as SortHeadings
// orders them.
void CollectNames(const COutline& outline, const std::vector<const COutlineItem*>& linkOrder, HeadingNames& names);
