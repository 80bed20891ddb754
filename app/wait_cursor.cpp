/*
 * Pushes a wait cursor on construction and pops it on destruction; override cursors stack, so each
 * push needs its pop.
 */
#include "app/wait_cursor.h"

#include <QCursor>
#include <QGuiApplication>

namespace quillmere {

CWaitCursor::CWaitCursor()
{
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

CWaitCursor::~CWaitCursor()
{
    QGuiApplication::restoreOverrideCursor();
}

} // namespace quillmere
