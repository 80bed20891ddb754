/*
 * Copies the next bytes out of memory and moves past them, giving 0 once none are left.
 */
#include "platform/file_system.h"

namespace quillmere {

long CMemoryInputFile::Read(char* buffer, std::size_t size, std::string&)
{
    const std::size_t n = size < m_rest.size() ? size : m_rest.size();
    m_rest.copy(buffer, n);
    m_rest.remove_prefix(n);
    return static_cast<long>(n);
}

} // namespace quillmere
