#include "outline/page_names.h"

#include <cstdint>
#include <cstring>
#include <limits>
#include <new>

namespace quillmere {

CPageName CPageNames::Add(std::string_view name)
{
    if (name.size() > std::numeric_limits<std::uint32_t>::max()) throw std::bad_alloc();
    const auto length = static_cast<std::uint32_t>(name.size());
    const std::size_t bytes = sizeof length + name.size();
    char* entry = nullptr;
    if (bytes > kBlockBytes) {
        // A name longer than a block gets a block of its own, before the last one so that its free room stays in use.
        entry = m_blocks.emplace(m_blocks.empty() ? m_blocks.end() : m_blocks.end() - 1,
                                 std::make_unique_for_overwrite<char[]>(bytes))
                    ->get();
    } else {
        if (bytes > m_free) {
            m_blocks.push_back(std::make_unique_for_overwrite<char[]>(kBlockBytes));
            m_free = kBlockBytes;
        }
        entry = m_blocks.back().get() + (kBlockBytes - m_free);
        m_free -= bytes;
    }
    std::memcpy(entry, &length, sizeof length);
    std::memcpy(entry + sizeof length, name.data(), name.size());
    ++m_count;
    return CPageName(entry);
}

void CPageNames::clear()
{
    m_blocks.clear();
    m_free = 0;
    m_count = 0;
}

} // namespace quillmere
