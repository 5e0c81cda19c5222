#pragma once
// The program's icon, drawn as a scalable picture and built into the program.

#include <QIcon>
#include <QString>

// the resource path of the icon's picture
QString program_icon_path();
// the icon at every size; a null icon when the picture cannot be read (no SVG support)
QIcon program_icon();
