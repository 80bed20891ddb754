#pragma once

#include "outline/page_name.h"

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

namespace quillmere {

// The names of the content pages of one export, each kept once in blocks that never move, so that the handles the
// items hold stay valid while names are added. A journal of a hundred thousand pages would otherwise pay a string
// and a heap block for each name.
class CPageNames {
public:
    CPageName Add(std::string_view name);
    std::size_t size() const { return m_count; }
    // Drops every name; no handle into the table may be used after it.
    void clear();

private:
    static constexpr std::size_t kBlockBytes = 1 << 16;

    std::vector<std::unique_ptr<char[]>> m_blocks;
    std::size_t m_free = 0; // bytes left at the end of the last block
    std::size_t m_count = 0;
};

} // namespace quillmere
