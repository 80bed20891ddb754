#include "outline/outline_item.h"

#include <cstdio>

namespace quillmere {

void AppendAnchorName(std::string& out, int id)
{
    // Every heading and link writes one; formatting by hand keeps the writers off snprintf's slow path.
    if (id >= 0 && id <= 999999) {
        char digits[6];
        for (int i = 5, v = id; i >= 0; --i, v /= 10) digits[i] = static_cast<char>('0' + v % 10);
        out.append(digits, sizeof digits);
        return;
    }
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%06d", id);
    out += buffer;
}

CString AnchorName(int id)
{
    std::string name;
    AppendAnchorName(name, id);
    return CString(std::move(name));
}

} // namespace quillmere
