#pragma once

#include "convert/links.h"

namespace quillmere {

// The cross-links made the simple way: each heading in link order searches every text item for its mentions and
// links each one it finds at once. Quadratic, and the reference that the one-pass search is compared against.
void LinkHeading(COutline& outline, const COutlineItem& heading, bool noSelfLinks);
// A link step for ExportOutline that links one heading at a time.
void LinkEachHeading(COutline& outline, const std::vector<const COutlineItem*>& headings, bool noSelfLinks);

} // namespace quillmere
