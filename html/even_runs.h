#pragma once

#include <cstddef>
#include <vector>

namespace quillmere {

// Splits weights into parts consecutive runs of about equal sum, each run at least one weight when there are that
// many; returns the first index of each run, then weights.size(). The files of the tree and of the search index
// are cut this way, so that every file is about as big as the others.
std::vector<std::size_t> EvenRuns(const std::vector<std::size_t>& weights, std::size_t parts);

} // namespace quillmere
