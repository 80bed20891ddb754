/*
 * Shows how far a running export has come. Update does nothing until the delay has passed; after
 * that it moves the bar and, at limited intervals, dispatches the paint messages that wait, since
 * the export keeps the message loop from doing so.
 */
#include "win/export_progress.h"

#include "dialog/export_progress_timing.h"

#include <commctrl.h>

#include <algorithm>
#include <climits>

namespace quillmere {

namespace {

// A count above INT_MAX is sent as INT_MAX.
int Clamped(std::size_t value)
{
    return static_cast<int>(std::min<std::size_t>(value, INT_MAX));
}

// Paints what waits to be painted, and nothing else: clicks and keys stay queued.
void RepaintWaiting()
{
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE | PM_QS_PAINT)) DispatchMessageW(&message);
}

} // namespace

CExportProgress::CExportProgress(HWND hBar, std::chrono::milliseconds delay) : m_hBar(hBar), m_delay(delay) {}

CExportProgress::~CExportProgress()
{
    ShowWindow(m_hBar, SW_HIDE);
}

void CExportProgress::Update(std::size_t written, std::size_t total)
{
    const Clock::time_point now = Clock::now();
    if (now - m_start < m_delay) return;
    SendMessageW(m_hBar, PBM_SETRANGE32, 0, Clamped(total));
    SendMessageW(m_hBar, PBM_SETPOS, Clamped(std::min(written, total)), 0);
    if (!IsWindowVisible(m_hBar)) ShowWindow(m_hBar, SW_SHOWNA);
    // The last page skips the interval, so 10 of 10 is painted even right after 9.
    if (now - m_lastRepaint < kProgressRepaintInterval && written < total) return;
    m_lastRepaint = now;
    RepaintWaiting();
}

} // namespace quillmere
