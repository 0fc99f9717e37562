#include "controls/pictures.h"

namespace tarquela {

QIcon programIcon() {
    QIcon icon;
    for (const int size : {16, 32, 48, 256}) {
        icon.addFile(QStringLiteral(":/tarquela/pictures/tarquela_%1.png").arg(size),
                     QSize(size, size));
    }
    return icon;
}

} // namespace tarquela
