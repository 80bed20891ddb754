// The keyboard of a dialog: Enter and Esc, Tab into a group of radio buttons, and the arrow keys within a group.

#include "app/dialog.h"

#include "dialog/resource_ids.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace quillmere {

namespace {

bool TakesFocus(const QWidget& widget)
{
    return widget.focusPolicy() != Qt::NoFocus && widget.isEnabled() && widget.isVisible();
}

// Up and Left go to the previous control, Down and Right to the next; none when key is no plain arrow key.
std::optional<bool> ArrowDirection(const QKeyEvent& event)
{
    if ((event.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return std::nullopt;
    switch (event.key()) {
    case Qt::Key_Up:
    case Qt::Key_Left: return true;
    case Qt::Key_Down:
    case Qt::Key_Right: return false;
    default: return std::nullopt;
    }
}

} // namespace

void CDialog::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Cancel)) {
        OnCommand(IDCANCEL);
        return;
    }
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        if (auto* button = qobject_cast<QPushButton*>(focusWidget()); button != nullptr && button->isEnabled())
            button->click();
        else
            OnCommand(IDOK);
        return;
    }
    QDialog::keyPressEvent(event);
}

bool CDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
    // An edit box keeps the arrow keys for its cursor.
    if (qobject_cast<QLineEdit*>(watched) != nullptr) return false;
    const std::size_t index = IndexOf(watched);
    const std::optional<bool> previous = ArrowDirection(*static_cast<QKeyEvent*>(event));
    if (index == m_controls.size() || !previous) return false;
    MoveInGroup(index, *previous);
    return true;
}

bool CDialog::focusNextPrevChild(bool next)
{
    if (!QDialog::focusNextPrevChild(next)) return false;
    // Tab reaches a group of radio buttons at its tab stop and lands on the button that is checked.
    const std::size_t index = IndexOf(focusWidget());
    if (index == m_controls.size() || qobject_cast<QRadioButton*>(m_controls[index].widget) == nullptr) return true;
    const auto [first, last] = GroupOf(index);
    for (std::size_t i = first; i < last; ++i) {
        auto* radio = qobject_cast<QRadioButton*>(m_controls[i].widget);
        if (radio != nullptr && radio->isChecked() && TakesFocus(*radio)) {
            radio->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            break;
        }
    }
    return true;
}

std::size_t CDialog::IndexOf(const QObject* widget) const
{
    for (std::size_t i = 0; i < m_controls.size(); ++i)
        if (m_controls[i].widget == widget) return i;
    return m_controls.size();
}

std::pair<std::size_t, std::size_t> CDialog::GroupOf(std::size_t index) const
{
    std::size_t first = index;
    while (first > 0 && !HasStyle(*m_controls[first].tmpl, ControlStyle::Group)) --first;
    std::size_t last = index + 1;
    while (last < m_controls.size() && !HasStyle(*m_controls[last].tmpl, ControlStyle::Group)) ++last;
    return {first, last};
}

void CDialog::MoveInGroup(std::size_t from, bool previous)
{
    const auto [first, last] = GroupOf(from);
    const std::size_t count = last - first;
    for (std::size_t step = 1; step < count; ++step) {
        const std::size_t offset = from - first;
        const std::size_t i = first + (previous ? offset + count - step : offset + step) % count;
        QWidget& widget = *m_controls[i].widget;
        if (!TakesFocus(widget)) continue;
        widget.setFocus(Qt::OtherFocusReason);
        if (auto* radio = qobject_cast<QRadioButton*>(&widget); radio != nullptr && !radio->isChecked()) radio->click();
        return;
    }
}

} // namespace quillmere
