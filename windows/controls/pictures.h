#pragma once

// The pictures drawn for Tarquela (SVG in pictures/), compiled into the program as Qt
// resources, rendered to PNG when it is built; and the program's icon made from the
// first of them.

#include <QIcon>
#include <QString>

namespace tarquela {

// A level on its tripod sighting a staff: the program's icon.
inline const QString kIconPicture = QStringLiteral(":/tarquela/pictures/tarquela_256.png");
// The level between a backsight and a foresight staff on sloping ground.
inline const QString kSceneIllustration =
    QStringLiteral(":/tarquela/pictures/levelling_scene_320.png");
// A sheet of a topographic plan with a levelling line across it.
inline const QString kContourMap = QStringLiteral(":/tarquela/pictures/contour_map_320.png");

// The icon at the sizes a desktop asks for; each is read only when it is asked for.
QIcon programIcon();

} // namespace tarquela
