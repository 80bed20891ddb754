#pragma once

#include "outline/dropped_mention.h"
#include "outline/outline.h"
#include "platform/file_system.h"
#include "platform/work_pool.h"
#include "quillmere/options.h"
#include "quillmere/results.h"

#include <vector>

namespace quillmere {

// What one export did, with what only the engine reads.
struct CExportOutcome {
    ExportResult result;
    // The link rule Smart with keepDroppedMentions: the mentions it left unlinked, in the order of their bodies.
    std::vector<CDroppedMention> droppedMentions;
};

// Runs the passes over the loaded outline in their fixed order, on the pool, and writes its pages through fileSystem
// into the outline's directory. The escaping passes and numbering take effect once per load; every other step runs
// again at each export with the options given. Without a style sheet name of their own, the pages link the one
// proposed for the outline as Load left it (ProposedStyleSheet).
CExportOutcome ExportOutline(COutline& outline, IFileSystem& fileSystem, CWorkPool& pool,
                             const ExportOptions& options);

} // namespace quillmere
