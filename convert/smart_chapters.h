#pragma once

#include "convert/nearest_heading.h"

#include <cstddef>
#include <vector>

// The chapters of an outline, as the smart rule keeps names in them: the headings directly below a root (the pages
// of a manual, the modules of a reference), each with the headings below it. A root lies in no chapter. An outline
// of one page, such as one long manual page, is one chapter.
struct ChapterTree {
    std::vector<std::size_t> depth;     // per heading: 0 for a root, 1 for a chapter, 2 for its sections, ...
    std::vector<std::size_t> chapterOf; // per heading: the chapter it lies in, kNone for a root
    std::vector<std::size_t> end;       // per heading: the first heading after it that is not below it

    // Whether heading lies below ancestor, or is it.
    bool Holds(std::size_t ancestor, std::size_t heading) const
    {
        return ancestor <= heading && heading < end[ancestor];
    }
};

// parentOf: each heading's parent in the tree (TreeParents), kNone at the top.
ChapterTree Chapters(const std::vector<std::size_t>& parentOf);

// Per group: whether the headings of the group lie in two chapters or more, which makes its name a section name
// ("OPTIONS" of every manual page, "Event: 'close'" of every stream).
std::vector<bool> SectionNames(const std::vector<CNearestHeading::Member>& members,
                               const std::vector<std::size_t>& chapterOf, std::size_t groups);

// Per heading: whether it is a chapter whose words are its own, a page of a manual rather than a chapter of one
// document. Every chapter is one in an outline of pages: two chapters or more, at least half of them holding a
// heading of a section name (the pages of a manual share their sections, the chapters of a guide do not); any
// other chapter is one when its heading names a manual page (namedAsPage, "bash(1)").
std::vector<bool> PageChapters(const ChapterTree& tree, const std::vector<CNearestHeading::Member>& members,
                               const std::vector<bool>& sectionName, const std::vector<bool>& namedAsPage);
