#pragma once

#include "convert/mention_search.h"
#include "outline/mbcs.h"

#include <string_view>
#include <vector>

class COutlineItem;

// The headings that share one text, in link order. Linking one heading at a time, the first of them that may link
// into a text item takes every mention there, so the later ones find none. Headings with equal ids (the root and
// every heading of one dot have id 0) exclude the same body, so the first heading whose id differs from the
// first one's is the only other that can be the one to link.
struct PatternGroup {
    std::size_t first = 0;                      // index into the headings in link order
    std::size_t other = std::string_view::npos; // index into the headings in link order, or npos
};

struct FoundLink {
    std::size_t rank; // the target heading's index in the headings in link order
    std::size_t begin;
    std::size_t end;

    bool operator==(const FoundLink&) const = default;
};

// Takes the mentions of one text the way the per-heading walk does: group by group in link order, each
// group's valid occurrences left to right wherever they fit between the links made so far. An occurrence is taken
// exactly when no occurrence that comes before it in that order and overlaps it is taken.
//
// Occurrences are decided while the search passes over the text, so only the undecided ones are kept. When
// enough are pending, they are taken in link order: one that overlaps a link made is dropped; one that may still
// be overlapped by an occurrence not yet found (it ends after the point where every later match begins), or that
// overlaps one already left undecided in this round, stays pending; every other one becomes a link, since all
// occurrences before it in link order that overlap it have been dropped. What stays pending is what lies near the
// position the pass stands at, or depends on it, so memory grows with the links made, not the occurrences seen.
class CMentionResolver {
public:
    // Pending occurrences that start a round of decisions; a round also waits until twice as many are pending as
    // the last one left undecided, so every occurrence takes part in few rounds.
    static constexpr std::size_t kFewestToDecide = 1 << 16;

    // groups: one per pattern, patterns numbered in link order (longest first); headings: the headings in link
    // order; search: the patterns of this pass.
    CMentionResolver(const std::vector<PatternGroup>& groups, const std::vector<const COutlineItem*>& headings,
                     const CMentionSearch& search, CodePage cp, bool noSelfLinks,
                     std::size_t fewestToDecide = kFewestToDecide);

    // Appends the links of one text, left to right.
    void Resolve(std::string_view text, int parentId, std::vector<FoundLink>& links);

private:
    struct Occurrence {
        std::size_t begin;
        int pattern;
    };

    // The heading that links a mention of pattern in a body under parentId, or npos when none may.
    std::size_t Linker(int pattern, int parentId) const;
    void SortInLinkOrder();
    // Decides the pending occurrences that no occurrence beginning at or after frontier can change.
    void Decide(std::size_t frontier, int parentId, std::vector<FoundLink>& links);

    const std::vector<PatternGroup>& m_groups;
    const std::vector<const COutlineItem*>& m_headings;
    const CMentionSearch& m_search;
    CodePage m_cp;
    bool m_noSelfLinks;
    std::size_t m_fewestToDecide;
    std::vector<unsigned char> m_flags;
    std::vector<Occurrence> m_pending;
    std::vector<Occurrence> m_sorted;
    std::vector<std::size_t> m_firstOfPattern;
};
