/*
 * Derives each heading's depth, chapter and subtree end from its parent, then uses the chapters to
 * find names shared between them and the chapters that count as pages. Chapters comes first, since
 * the other two read its result, and the flags SectionNames returns feed PageChapters. No state is
 * kept between calls.
 */
#include "convert/smart_chapters.h"

#include <algorithm>

namespace {

constexpr std::size_t kNone = CNearestHeading::kNone;

} // namespace

ChapterTree Chapters(const std::vector<std::size_t>& parentOf)
{
    ChapterTree tree;
    tree.depth.resize(parentOf.size());
    tree.chapterOf.resize(parentOf.size(), kNone);
    tree.end.resize(parentOf.size());
    for (std::size_t h = 0; h < parentOf.size(); ++h) {
        tree.end[h] = h + 1;
        const std::size_t parent = parentOf[h];
        if (parent == kNone) continue;
        // Reads the parent's finished entries, so a parent must be numbered before its children.
        // Parents {kNone, 0, 1} give depths 0, 1, 2, chapters kNone, 1, 1 and, after the backward
        // walk, ends 3, 3, 3.
        tree.depth[h] = tree.depth[parent] + 1;
        tree.chapterOf[h] = tree.depth[h] == 1 ? h : tree.chapterOf[parent];
    }
    // A heading's subtree follows it, so walking backwards completes each subtree before its parent needs it.
    for (std::size_t h = parentOf.size(); h-- > 0;)
        if (parentOf[h] != kNone) tree.end[parentOf[h]] = std::max(tree.end[parentOf[h]], tree.end[h]);
    return tree;
}

std::vector<bool> SectionNames(const std::vector<CNearestHeading::Member>& members,
                               const std::vector<std::size_t>& chapterOf, std::size_t groups)
{
    std::vector<std::size_t> firstChapter(groups, kNone);
    std::vector<bool> section(groups, false);
    for (const CNearestHeading::Member& m : members) {
        const std::size_t chapter = chapterOf[m.heading];
        if (chapter == kNone) continue;
        // Remembering one chapter per group is enough: any later member in a different one settles
        // it.
        if (firstChapter[m.group] == kNone) firstChapter[m.group] = chapter;
        else if (firstChapter[m.group] != chapter) section[m.group] = true;
    }
    return section;
}

std::vector<bool> PageChapters(const ChapterTree& tree, const std::vector<CNearestHeading::Member>& members,
                               const std::vector<bool>& sectionName, const std::vector<bool>& namedAsPage)
{
    const std::size_t n = tree.depth.size();
    std::vector<bool> holds(n, false);
    // The size check skips page groups, which are numbered after the patterns that CollectNames
    // passes flags for.
    for (const CNearestHeading::Member& m : members)
        if (m.group < sectionName.size() && sectionName[m.group] && tree.chapterOf[m.heading] != kNone)
            holds[tree.chapterOf[m.heading]] = true;
    std::size_t chapters = 0;
    std::size_t holding = 0;
    for (std::size_t h = 0; h < n; ++h) {
        if (tree.depth[h] != 1) continue;
        ++chapters;
        holding += holds[h];
    }
    // Doubling avoids rounding the half: of three chapters, one holding gives 2 < 3, two give 4 >=
    // 3.
    const bool pages = chapters >= 2 && 2 * holding >= chapters;
    std::vector<bool> page(n, false);
    for (std::size_t h = 0; h < n; ++h) page[h] = tree.depth[h] == 1 && (pages || namedAsPage[h]);
    return page;
}
