#pragma once

#include "outline/outline.h"
#include "quillmere/results.h"

#include <map>
#include <string>

// After an Export in the modern layout into files (path -> bytes): every shared file is there, the tree script is
// ASCII and holds one node per heading, and, where the body cannot hold markup of its own (tags not allowed), the ids of each
// page are unique and every link of the content pages and of the plain tree page leads to an id of a written page.
void CheckModernSite(const COutline& outline, const ExportResult& result, const std::map<std::string, std::string>& files,
                     bool tagsAllowed);
