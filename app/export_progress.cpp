/*
 * Drives a progress bar that appears only when an export outlasts its delay. The constructor
 * starts the clock, Update sets the bar and repaints at a limited rate, and the destructor hides
 * it.
 */
#include "app/export_progress.h"

#include "dialog/export_progress_timing.h"

#include <QCoreApplication>
#include <QProgressBar>

#include <limits>

namespace quillmere {

namespace {

int Clamped(std::size_t value)
{
    return static_cast<int>(std::min<std::size_t>(value, std::numeric_limits<int>::max()));
}

} // namespace

CExportProgress::CExportProgress(QProgressBar& bar, std::chrono::milliseconds delay) : m_bar(bar), m_delay(delay)
{
    m_elapsed.start();
}

CExportProgress::~CExportProgress()
{
    m_bar.hide();
}

void CExportProgress::Update(std::size_t written, std::size_t total)
{
    const qint64 now = m_elapsed.elapsed();
    if (now < m_delay.count()) return;
    m_bar.setRange(0, Clamped(total));
    if (!m_bar.isVisible()) m_bar.show();
    m_bar.setValue(Clamped(std::min(written, total)));
    // The first update past the delay and one with written at total skip the interval, so the bar
    // appears at once and ends full.
    if (m_lastRepaint >= 0 && now - m_lastRepaint < kProgressRepaintInterval.count() && written < total) return;
    m_lastRepaint = now;
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace quillmere
