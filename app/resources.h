#pragma once

#include <QIcon>
#include <QString>

namespace quillmere {

// The application's string table and icons, by resource id. A missing string is empty; a missing icon is null.
QString LoadString(int id);
QIcon LoadIcon(int id);

} // namespace quillmere
