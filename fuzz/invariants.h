#pragma once

#include "outline/outline.h"
#include "quillmere/options.h"
#include "quillmere/results.h"

#include <string>
#include <string_view>
#include <vector>

namespace quillmere {

// Cheap properties that must hold after every Load and every Export, whatever the input. Each check traps on the
// first property that does not hold.

// After a Load of the bytes `input` with the encoding mode `mode` that gave `result`: the items are exactly the
// headings and body lines of the input, with the ids, parents and levels the reader gives them.
void CheckLoaded(const COutline& outline, const LoadResult& result, EncodingMode mode, std::string_view input);

// After an Export: every item has a known kind and a page, links point at headings, texts are escaped, and every
// page created lies directly in the source directory. splitLevel: the split level of the last Export. tagsAllowed:
// whether any Export of this load allowed tags.
void CheckExported(const COutline& outline, int splitLevel, bool tagsAllowed, const std::vector<std::string>& created);

} // namespace quillmere
