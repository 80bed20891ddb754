#include "app/group_box.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOption>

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
    QStyleOptionFrame frame;
    frame.initFrom(this);
    frame.rect = rect().adjusted(0, metrics.height() / 2, 0, 0);
    frame.lineWidth = 1;
    frame.midLineWidth = 0;
    style()->drawPrimitive(QStyle::PE_FrameGroupBox, &frame, &painter, this);

    const QRect titleRect = TitleRect();
    if (titleRect.isNull()) return;
    painter.fillRect(titleRect, palette().window());
    const int gap = TitleGap(metrics);
    style()->drawItemText(&painter, titleRect.adjusted(gap, 0, -gap, 0), Qt::AlignLeft | Qt::AlignVCenter, palette(),
                          isEnabled(), title(), QPalette::WindowText);
}
