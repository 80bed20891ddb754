#pragma once

namespace quillmere {

// The dialog templates of the Win32 dialog, by resource id; their controls are those of app/resource_ids.h.
inline constexpr int IDD_ABOUTBOX = 100;
inline constexpr int IDD_MAIN = 102;
inline constexpr int IDD_SETTINGS = 104;

} // namespace quillmere
