#include "app/group_box.h"

#include <QPainter>
#include <qdrawutil.h>
#include <QStyle>

namespace quillmere {

namespace {

// The title starts one average character in from the frame's left edge and keeps half a space clear either side.
int TitleIndent(const QFontMetrics& metrics)
{
    return metrics.averageCharWidth();
}

int TitleGap(const QFontMetrics& metrics)
{
    return std::max(1, metrics.horizontalAdvance(QLatin1Char(' ')) / 2);
}

} // namespace

CGroupBox::CGroupBox(const QString& title, QWidget* parent) : QGroupBox(title, parent) {}

QRect CGroupBox::TitleRect() const
{
    if (title().isEmpty()) return {};
    const QFontMetrics metrics = fontMetrics();
    const int gap = TitleGap(metrics);
    return {TitleIndent(metrics), 0, metrics.horizontalAdvance(title()) + 2 * gap, metrics.height()};
}

void CGroupBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QFontMetrics metrics = fontMetrics();
    // An etched frame drawn here: the style's group box frame would keep clear of the title instead.
    qDrawShadeRect(&painter, rect().adjusted(0, metrics.height() / 2, 0, 0), palette(), true, 1, 0);

    const QRect titleRect = TitleRect();
    if (titleRect.isNull()) return;
    painter.fillRect(titleRect, palette().window());
    const int gap = TitleGap(metrics);
    style()->drawItemText(&painter, titleRect.adjusted(gap, 0, -gap, 0), Qt::AlignLeft | Qt::AlignVCenter, palette(),
                          isEnabled(), title(), QPalette::WindowText);
}

} // namespace quillmere
