#pragma once

#include "outline/outline.h"
#include "platform/work_pool.h"

namespace quillmere {

// Tag passthrough: cuts every recognised HTML element out of the text items into a tag item of its own, which no
// later pass escapes or searches.
void SplitTags(COutline& outline, CWorkPool& pool);

} // namespace quillmere
