/*
 * Derives the title at run time, so renaming the executable changes it.
 */
#include "app/app_title.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace quillmere {

QString ApplicationTitle()
{
    return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
}

} // namespace quillmere
