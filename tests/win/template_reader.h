#pragma once

#include "win/win32_ids.h"

#include <span>
#include <string>
#include <vector>

namespace quillmere {

// A dialog template as the resources hold it, read field by field, for tests to compare with what was meant.

// A field that holds a string or a number (a predefined window class, a resource id), or nothing.
struct NameOrOrdinal {
    std::wstring name;
    int ordinal = -1; // -1: a name or nothing

    bool operator==(const NameOrOrdinal&) const = default;
};

struct ReadControl {
    int id;
    NameOrOrdinal windowClass;
    NameOrOrdinal text;
    DWORD style;
    DWORD exStyle;
    int x, y, cx, cy;
};

struct ReadDialog {
    bool extended;
    DWORD style;
    DWORD exStyle;
    int x, y, cx, cy;
    std::wstring caption;
    int pointSize;
    std::wstring face;
    std::vector<ReadControl> controls;
};

// Throws std::out_of_range when the template ends before its fields do.
ReadDialog ReadDialogTemplate(std::span<const WORD> words);

// A copy of an extended template that the system does not show at once: a test's dialog needs no window manager to
// wait for.
std::vector<WORD> HiddenCopy(std::span<const WORD> extendedTemplate);

} // namespace quillmere
