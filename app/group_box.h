#pragma once

#include <QGroupBox>

namespace quillmere {

// A group box whose title sits on its frame line: the frame's top runs through the middle of the title's line, so
// the whole rectangle below the title is room for the controls placed inside it.
class CGroupBox : public QGroupBox {
    Q_OBJECT

public:
    CGroupBox(const QString& title, QWidget* parent);

    // The title's rectangle, the gap either side of the text included, in the box's coordinates.
    QRect TitleRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace quillmere
