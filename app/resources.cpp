#include "app/resources.h"

#include "app/resource_ids.h"

#include <QCoreApplication>

QString LoadString(int id)
{
    switch (id) {
    case IDS_ABOUTBOX: return QCoreApplication::translate("Resources", "Quillmere のﾊﾞｰｼﾞｮﾝ情報(&A)...");
    case IDS_SETTINGS: return QCoreApplication::translate("Resources", "設定(&S)...");
    default: return {};
    }
}

QIcon LoadIcon(int id)
{
    // The images are compiled into a static library, which nothing references by name; registering is idempotent.
    Q_INIT_RESOURCE(quillmere);
    QIcon icon;
    if (id == IDR_MAINFRAME) {
        icon.addFile(QStringLiteral(":/icons/quillmere-32.xpm"), QSize(32, 32));
        icon.addFile(QStringLiteral(":/icons/quillmere-16.xpm"), QSize(16, 16));
    }
    return icon;
}
