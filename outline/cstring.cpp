/*
 * Upper-cases a string in place, stepping by CharLength so trail bytes are never tested.
 */
#include "outline/cstring.h"

namespace quillmere {

void CString::MakeUpper(CodePage cp)
{
    for (std::size_t i = 0; i < m_s.size(); i += CharLength(cp, m_s, i)) {
        if (m_s[i] >= 'a' && m_s[i] <= 'z') m_s[i] = static_cast<char>(m_s[i] - 'a' + 'A');
    }
}

} // namespace quillmere
