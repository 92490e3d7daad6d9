#pragma once
// The program's icon, drawn for it (dist/icons): the windows' title and task bar picture.

#include <QIcon>

namespace gw::ui {

/// The icon in each size that ships with the program, 16 to 256 pixels square, from the
/// program's resources, each size read only when it is first asked for. Never fails: a size
/// whose picture is missing gives a null pixmap.
QIcon applicationIcon();

} // namespace gw::ui
