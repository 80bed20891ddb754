#pragma once

#include "win/win32_ids.h"

#include <chrono>
#include <cstddef>

namespace quillmere {

// The progress of one export, shown in a progress bar of the dialog once the export has run for longer than delay,
// and hidden again when this object goes. Each update lets the windows repaint; input waits until the export is done.
class CExportProgress {
public:
    CExportProgress(HWND hBar, std::chrono::milliseconds delay);
    ~CExportProgress();
    CExportProgress(const CExportProgress&) = delete;
    CExportProgress& operator=(const CExportProgress&) = delete;

    // Pages written so far and pages to write in all.
    void Update(std::size_t written, std::size_t total);

private:
    using Clock = std::chrono::steady_clock;

    const HWND m_hBar;
    const std::chrono::milliseconds m_delay;
    const Clock::time_point m_start = Clock::now();
    Clock::time_point m_lastRepaint{}; // of the last repaint; the epoch before the first
};

} // namespace quillmere
