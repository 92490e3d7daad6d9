/*
 * Builds one icon from square PNG resources, adding a separate picture for each size.
 */
#include "ui/app_icon.h"

#include <QString>

namespace gw::ui {

QIcon applicationIcon() {
    QIcon icon;
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        icon.addFile(QStringLiteral(":/icons/gridwerk-%1.png").arg(size), QSize(size, size));
    }
    return icon;
}

} // namespace gw::ui
