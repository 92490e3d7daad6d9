#pragma once
// Sizes of the window's design are in twips: 15 to the pixel at a device pixel ratio of 1.
// Qt's own coordinates are already scaled by the screen's device pixel ratio, so a length in
// twips is twips / 15 in Qt's coordinates, which come to twips / 15 * ratio device pixels.

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QtMath>

namespace gw::ui {

inline double devicePixelRatio() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->devicePixelRatio() : 1.0;
}

/// A length in twips in Qt's coordinates, as a real number.
inline double twipsF(double twips) {
    return twips / 15.0;
}

/// A length in twips in Qt's coordinates, rounded.
inline int tw(double twips) {
    return qRound(twipsF(twips));
}

/// A length in twips in the screen's device pixels.
inline double twipsToDevicePixels(double twips) {
    return twips / 15.0 * devicePixelRatio();
}

/// A place of the design in twips: left and top in the parent, width and height. Each page
/// keeps the places of its controls in one table of these.
struct TwipsRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

/// Puts `w` at its place of the design.
inline void place(QWidget* w, const TwipsRect& r) {
    w->setGeometry(tw(r.left), tw(r.top), tw(r.width), tw(r.height));
}

} // namespace gw::ui
