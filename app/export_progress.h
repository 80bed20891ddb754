#pragma once

#include <QElapsedTimer>

#include <chrono>
#include <cstddef>

class QProgressBar;

namespace quillmere {

// The progress of one export, shown in a progress bar of the dialog once the export has run for longer than delay,
// and hidden again when this object goes. Each update lets the window repaint; input waits until the export is done.
class CExportProgress {
public:
    CExportProgress(QProgressBar& bar, std::chrono::milliseconds delay);
    ~CExportProgress();
    CExportProgress(const CExportProgress&) = delete;
    CExportProgress& operator=(const CExportProgress&) = delete;

    // Pages written so far and pages to write in all.
    void Update(std::size_t written, std::size_t total);

private:
    QProgressBar& m_bar;
    const std::chrono::milliseconds m_delay;
    QElapsedTimer m_elapsed;
    qint64 m_lastRepaint = -1; // ms into the export of the last repaint
};

} // namespace quillmere
