#pragma once

#include <chrono>

namespace quillmere {

// How long an export runs before the dialog shows its progress: a short one never flashes a bar.
inline constexpr std::chrono::milliseconds kExportProgressDelay{500};
// Repaints during an export are let through at most this often: a page can take far less time than a repaint.
inline constexpr std::chrono::milliseconds kProgressRepaintInterval{50};

} // namespace quillmere
