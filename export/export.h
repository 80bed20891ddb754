#pragma once

#include "convert/links.h"
#include "outline/export_options.h"
#include "outline/export_result.h"
#include "platform/file_system.h"
#include "outline/outline.h"
#include "platform/work_pool.h"

// Runs the passes over the loaded outline in their fixed order, on the pool, and writes its pages through fileSystem
// into the outline's directory. The escaping passes and numbering take effect once per load; every other step runs
// again at each export with the options given. linkStep is the cross-link pass of the link rule All, LinkHeadings
// when empty (tests compare another against it).
ExportResult ExportOutline(COutline& outline, IFileSystem& fileSystem, CWorkPool& pool, const ExportOptions& options,
                           const LinkStep& linkStep = {});
