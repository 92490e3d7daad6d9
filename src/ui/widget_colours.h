#pragma once
// Every colour the windows set goes through here. Plain colours go into a widget's palette: a
// style sheet would do the same, but each one is parsed for its widget and drawn through the
// style-sheet style, a cost at start-up for widgets that need no border or state of their own.
// Only the graphical buttons, whose face must show under every widget style, take a style
// sheet.

#include "tools/busy_flash.h"

#include <QColor>
#include <QVariant>

class QListWidget;
class QPushButton;
class QWidget;

namespace gw::ui {

/// The colour of the widget's text (and of a plain frame's line).
void setTextColour(QWidget* w, const QColor& colour);

/// A background filled with `colour`; without it a widget shows what lies beneath.
void setBackgroundColour(QWidget* w, const QColor& colour);

/// A field (list, text box, drop-down list) with `text` on `background`.
void setFieldColours(QWidget* w, const QColor& text, const QColor& background);

/// A list with `text` on `background` inside a plain frame of the background's colour (of the
/// text's while the list has the focus), and a selection of `text` on `selection` whether the
/// list has the focus or not.
void setListColours(QListWidget* list, const QColor& text, const QColor& background,
                    const QColor& selection);

/// Gives a button the graphical style: a face of its own colour that always shows, repainted
/// when it changes. The button keeps the font it has when it first gets a face.
void setButtonFace(QPushButton* button, gw::Rgb colour);

/// The face colour a graphical button has now.
gw::Rgb buttonFace(const QPushButton* button);

/// The face as the button keeps it: invalid for a button that never got one. A flash that
/// ends gives it back with setButtonFaceProperty, so that a standard button stays one.
QVariant buttonFaceProperty(const QPushButton* button);
void setButtonFaceProperty(QPushButton* button, const QVariant& face);
/// The face property of a button showing `colour`.
QVariant buttonFaceValue(gw::Rgb colour);

} // namespace gw::ui
