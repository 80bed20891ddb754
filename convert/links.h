#pragma once

#include "outline/outline.h"
#include "platform/work_pool.h"

#include <vector>

namespace quillmere {

// The headings in the order their mentions are linked: longest text first, equal lengths in ascending character
// order, equal texts with the later heading first.
std::vector<const COutlineItem*> SortHeadings(const COutline& outline);

// Links every mention of a heading in the text items to that heading, as linking one heading at a time in the
// order of headings gives it: each heading takes its mentions left to right wherever no link made before, in this
// export or an earlier one, covers them. In headings equal texts are neighbours, as in SortHeadings' order. With
// noSelfLinks a heading's own body is not searched for it. The text items are searched on the pool. The search of
// the heading texts takes at most searchBytes at a time (MentionSearchBytes unless given): texts that need more are
// searched in further passes, each on the pool.
void LinkHeadings(COutline& outline, const std::vector<const COutlineItem*>& headings, bool noSelfLinks,
                  CWorkPool& pool);
void LinkHeadings(COutline& outline, const std::vector<const COutlineItem*>& headings, bool noSelfLinks,
                  CWorkPool& pool, std::size_t searchBytes);

} // namespace quillmere
