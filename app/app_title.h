#pragma once

#include <QString>

namespace quillmere {

// The application's title, the caption of its message boxes: the executable's file name without its extension.
QString ApplicationTitle();

} // namespace quillmere
