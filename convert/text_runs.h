#pragma once

#include "outline/outline_item.h"

#include <cstddef>
#include <vector>

namespace quillmere {

// The bytes of text that a task of a pass over the items takes about: small enough that the pool's threads share a
// few large bodies as evenly as many small ones, large enough that a task costs little to hand out.
inline constexpr std::size_t kTextRunBytes = 1 << 17;

// Where each run of consecutive items of about runBytes bytes of text begins, and the end of the last run: run r is
// items [starts[r], starts[r + 1]).
template <typename Item>
std::vector<std::size_t> TextRunStarts(const std::vector<Item*>& items, std::size_t runBytes = kTextRunBytes)
{
    std::vector<std::size_t> starts{0};
    std::size_t bytes = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        bytes += items[i]->m_strText.str().size();
        if (bytes >= runBytes) {
            starts.push_back(i + 1);
            bytes = 0;
        }
    }
    if (starts.back() != items.size()) starts.push_back(items.size());
    return starts;
}

} // namespace quillmere
