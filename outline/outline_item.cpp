#include "outline/outline_item.h"

#include <cstdio>

CString AnchorName(int id)
{
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%06d", id);
    return CString(buffer);
}
