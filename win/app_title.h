#pragma once

#include <string>

// The application's title, the caption of its message boxes: the program's file name without its extension.
std::wstring ApplicationTitle();
