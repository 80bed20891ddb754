#pragma once

#include "export/export.h"

#include <functional>
#include <vector>

namespace quillmere {

// For tests only: the export with another cross-link pass of the link rule All in the place of LinkHeadings, to
// compare the two, or to make the pass fail.
using LinkStep =
    std::function<void(COutline& outline, const std::vector<const COutlineItem*>& headings, bool noSelfLinks)>;

// ExportOutline, whose link step of the rule All is linkStep, or LinkHeadings when linkStep is empty.
CExportOutcome ExportLinkingWith(const LinkStep& linkStep, COutline& outline, IFileSystem& fileSystem,
                                 CWorkPool& pool, const ExportOptions& options);

} // namespace quillmere
