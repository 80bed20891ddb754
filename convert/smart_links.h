#pragma once

#include "outline/dropped_mention.h"
#include "outline/outline.h"

#include <vector>

// The smart link rule, an export's link step in place of LinkHeadings, over the same headings in link order
// (SortHeadings). A heading is found by its text and by its aliases: "X" of a glossed heading "X(Y)", "X (Y)",
// "X（Y）", "name()" of a call signature "name(params…)" and, when the name is qualified, "name" (smart_names.h).
// Mentions are taken as there: longest name first, no overlaps, a match only on character boundaries outside
// markup; a manual page reference "name(N)" to a heading "name(N)", or a chapter "name" (ASCII case folded), is
// taken among them by its length. Then:
// - a name of one character, or of one or two ASCII characters, is not linked (IsShortHeading);
// - a mention that cuts a word is not linked (CutsWord);
// - of several headings with the mention's name, the nearest one is the target (CNearestHeading); when that is
//   the heading whose body holds the mention, or one the body lies under, and self links are off, the mention is
//   not linked;
// - a name whose headings lie in two chapters or more is a section name (smart_chapters.h): a mention of it is
//   linked only to a heading of its own chapter; an alias that would be one is no name at all;
// - in a page of a manual (PageChapters) a name in words of a heading below the page links only from the page,
//   and a section directly below the page only where the mention is written as a reference ("see X", "後述の X",
//   "X を参照": CReferenceWords); an option or an unqualified call deeper in the page is code of the page and
//   links only from it too; in any outline a heading below a chapter whose name is a short word or one English
//   word links only as a reference;
// - a heading is linked at most once per body, at its first linked mention there, unless the mention is written
//   as a reference or is a page reference. A later mention stays text but still covers its bytes, so no shorter
//   heading is linked inside it; so does a mention dropped by the chapter and reference rules.
// Mentions dropped by the first two rules or as self links cover nothing, so a shorter heading may still be linked
// inside them; the first two rules are applied as mentions are found, so that the others never keep them. With
// keepDropped, returns every dropped mention but those a link overlaps, in the order of the bodies that hold them:
// per text item, those of the first two rules in text order, then the others in link order.
//
// What an item's decision depends on besides the item: the heading whose body holds it (the nearest headings, the
// chapter), the names, groups, chapters and pages of all headings (fixed before the first item), and the links
// made in the items of the same body before it (the once-per-body rule) or by an earlier export in that body.
// Bodies are decided independently of each other.
//
// The search of the names takes at most searchBytes at a time (MentionSearchBytes unless given): names that need
// more are searched in further passes, with the same result (smart_carry.h).
std::vector<CDroppedMention> LinkSmart(COutline& outline, const std::vector<const COutlineItem*>& headings,
                                       bool noSelfLinks, bool keepDropped);
std::vector<CDroppedMention> LinkSmart(COutline& outline, const std::vector<const COutlineItem*>& headings,
                                       bool noSelfLinks, bool keepDropped, std::size_t searchBytes);
