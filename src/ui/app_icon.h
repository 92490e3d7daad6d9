#pragma once
// The program's icon, drawn for it (dist/icons): the windows' title and task bar picture.

#include <QIcon>

namespace gw::ui {

/// The icon in each size that ships with the program, 16 to 256 pixels square, from the
/// program's resources, each size read when it is asked for and not kept. Never fails: a size
/// whose picture is missing gives a null pixmap.
QIcon applicationIcon();

} // namespace gw::ui
