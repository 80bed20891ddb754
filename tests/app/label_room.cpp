/*
 * Checks that the labels of a dialog fit their controls in the font really in use. Each control's
 * text is read, its pixel width is compared with the room the style leaves for it, and the misfits
 * are gathered into one test failure. For a group box, the title's left offset is kept free on the
 * right as well.
 */
#include "label_room.h"

#include "app/dialog.h"
#include "app/group_box.h"

#include <QCheckBox>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

#include <utility>

QString TextOf(QWidget* widget)
{
    // QAbstractButton covers push buttons, check boxes and radio buttons in one cast.
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) return button->text();
    if (auto* box = qobject_cast<QGroupBox*>(widget)) return box->title();
    if (auto* label = qobject_cast<QLabel*>(widget)) return label->text();
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) return edit->text();
    return {};
}

namespace {

// The pixels the control has for its text, and the pixels the text takes.
std::pair<int, int> TextRoomAndWidth(QWidget* w)
{
    const QString text = TextOf(w);
    const int width = w->fontMetrics().horizontalAdvance(text);
    if (qobject_cast<QAbstractButton*>(w) != nullptr) {
        QStyleOptionButton option;
        option.initFrom(w);
        option.text = text;
        // A check box or radio button gives part of its width to the indicator, and a push button
        // to its frame, so the style is asked for the contents rectangle of the matching kind.
        const QStyle::SubElement element = qobject_cast<QCheckBox*>(w) != nullptr     ? QStyle::SE_CheckBoxContents
                                           : qobject_cast<QRadioButton*>(w) != nullptr ? QStyle::SE_RadioButtonContents
                                                                                      : QStyle::SE_PushButtonContents;
        return {w->style()->subElementRect(element, &option, w).width(), width};
    }
    if (auto* box = qobject_cast<CGroupBox*>(w))
        return {box->width() - 2 * box->TitleRect().left(), box->TitleRect().width()};
    return {w->contentsRect().width(), width};
}

} // namespace

void CheckLabelsFit(const CDialog& dialog)
{
    // Misfits are collected first, so one run names them all instead of stopping at the first.
    QStringList cut;
    for (const CDialog::CControl& control : dialog.Controls()) {
        if (TextOf(control.widget).isEmpty()) continue;
        const auto [room, width] = TextRoomAndWidth(control.widget);
        if (width > room)
            cut << QStringLiteral("\"%1\" takes %2 px, its control has %3 px")
                       .arg(TextOf(control.widget))
                       .arg(width)
                       .arg(room);
    }
    QVERIFY2(cut.isEmpty(), qPrintable(QStringLiteral("font %1, %2 px: ")
                                           .arg(QFontInfo(dialog.font()).family())
                                           .arg(QFontInfo(dialog.font()).pixelSize()) +
                                       cut.join(QStringLiteral("; "))));
}

