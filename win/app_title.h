#pragma once

#include <string>

namespace quillmere {

// The application's title, the caption of its message boxes: the program's file name without its extension.
std::wstring ApplicationTitle();

} // namespace quillmere
