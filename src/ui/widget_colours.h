#pragma once
// Plain colours of a widget through its palette. A style sheet would do the same, but each
// one is parsed for its widget and drawn through the style-sheet style: a cost at start-up
// for widgets that need no border or state of their own.

#include <QColor>
#include <QPalette>
#include <QWidget>

namespace gw::ui {

/// The colour of the widget's text (and of a plain frame's line).
inline void setTextColour(QWidget* w, const QColor& colour) {
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, colour);
    w->setPalette(p);
}

/// A background filled with `colour`; without it a widget shows what lies beneath.
inline void setBackgroundColour(QWidget* w, const QColor& colour) {
    QPalette p = w->palette();
    p.setColor(QPalette::Window, colour);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

} // namespace gw::ui
