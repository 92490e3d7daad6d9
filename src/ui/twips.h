#pragma once
// Sizes of the window's design are in twips: 15 to the pixel at a device pixel ratio of 1.

#include <QGuiApplication>
#include <QScreen>
#include <QtMath>

namespace gw::ui {

inline double devicePixelRatio() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->devicePixelRatio() : 1.0;
}

/// Pixels of a length in twips, as a real number.
inline double twipsF(double twips) {
    return twips / 15.0 * devicePixelRatio();
}

/// Pixels of a length in twips, rounded.
inline int tw(double twips) {
    return qRound(twipsF(twips));
}

} // namespace gw::ui
