#pragma once
// A control's caption as the table of names writes it, with the program's version and release
// month put in where the table says "{version}" and "{release month}".

#include "ui/control_names.h"

#include <QString>

namespace gw::ui {

QString captionOf(const names::Control& control);

} // namespace gw::ui
