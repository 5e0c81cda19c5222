/*
 * Loads the window icon from a picture in Qt's resources.
 */
#include "qt/program_icon.h"

QString program_icon_path() {
    return QStringLiteral(":/icons/ostrel-editor.svg");
}

QIcon program_icon() {
    return QIcon(program_icon_path());
}
