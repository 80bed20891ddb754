#include "outline/outline_item.h"

#include <cstdio>

namespace quillmere {

CString AnchorName(int id)
{
    // Every heading and link writes one; formatting by hand keeps the writers off snprintf's slow path.
    if (id >= 0 && id <= 999999) {
        char digits[6];
        for (int i = 5, v = id; i >= 0; --i, v /= 10) digits[i] = static_cast<char>('0' + v % 10);
        return CString(std::string_view(digits, 6));
    }
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%06d", id);
    return CString(buffer);
}

} // namespace quillmere
