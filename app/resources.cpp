#include "app/resources.h"

#include "dialog/dialog_template.h"
#include "dialog/resource_ids.h"

#include <QCoreApplication>

// Qt's resource registration names a global function, so it is called from outside the namespace.
static void InitResources()
{
    Q_INIT_RESOURCE(quillmere);
}

namespace quillmere {

QString LoadString(int id)
{
    return QCoreApplication::translate("Resources", ResourceString(id));
}

QIcon LoadIcon(int id)
{
    // The images are compiled into a static library, which nothing references by name; registering is idempotent.
    InitResources();
    QIcon icon;
    if (id == IDR_MAINFRAME) {
        icon.addFile(QStringLiteral(":/icons/quillmere-32.xpm"), QSize(32, 32));
        icon.addFile(QStringLiteral(":/icons/quillmere-16.xpm"), QSize(16, 16));
    }
    return icon;
}

} // namespace quillmere
