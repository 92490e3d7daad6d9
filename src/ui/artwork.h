#pragma once
// The program's own pictures, drawn at run time: the splash background and the two pictures
// of the INFO tab.

#include <QPixmap>
#include <QSize>

namespace gw::ui {

QPixmap splashPicture(QSize size);
QPixmap infoPicture(QSize size);
QPixmap bannerPicture(QSize size);

} // namespace gw::ui
