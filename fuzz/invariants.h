#pragma once

#include "outline/outline_converter.h"

#include <string>
#include <string_view>
#include <vector>

// Cheap properties that must hold after every Load and every Export, whatever the input. Each check traps on the
// first property that does not hold.

// After Load of the bytes `input` with the converter's encoding mode: the items are exactly the headings and body
// lines of the input, with the ids, parents and levels the reader gives them.
void CheckLoaded(const COutlineConverter& converter, std::string_view input);

// After an Export: every item has a known kind and a page, links point at headings, texts are escaped, and every
// page created lies directly in the source directory. tagsAllowed: whether any Export of this load allowed tags.
void CheckExported(const COutlineConverter& converter, bool tagsAllowed, const std::vector<std::string>& created);
