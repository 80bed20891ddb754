#pragma once

#include "outline/dropped_mention.h"
#include "outline/outline.h"

#include <vector>

// The smart link rule, an export's link step in place of LinkHeadings, over the same headings in link order
// (SortHeadings). Mentions are taken as there: longest heading text first, no overlaps, a match only on character
// boundaries outside markup. Then:
// - a heading of one character, or of one or two ASCII characters, is not linked (IsShortHeading);
// - a mention that cuts an ASCII word is not linked (CutsWord);
// - of several headings with the mention's text, the nearest one is the target (CNearestHeading); when that is
//   the heading whose body holds the mention and self links are off, the mention is not linked;
// - a heading is linked at most once per body, at its first linked mention there. A later mention stays text but
//   still covers its bytes, so no shorter heading is linked inside it.
// Mentions dropped by the first two rules or as self links cover nothing, so a shorter heading may still be linked
// inside them; the first two rules are applied as mentions are found, so that the others never keep them. With
// keepDropped, returns every dropped mention but those a link overlaps, in the order of the bodies that hold them:
// per text item, those of the first two rules in text order, then the others in link order.
//
// The search of the heading texts takes at most searchBytes at a time (MentionSearchBytes unless given): texts that
// need more are searched in further passes, with the same result.
std::vector<CDroppedMention> LinkSmart(COutline& outline, const std::vector<const COutlineItem*>& headings,
                                       bool noSelfLinks, bool keepDropped);
std::vector<CDroppedMention> LinkSmart(COutline& outline, const std::vector<const COutlineItem*>& headings,
                                       bool noSelfLinks, bool keepDropped, std::size_t searchBytes);
