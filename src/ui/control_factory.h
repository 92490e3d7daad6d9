#pragma once
// Builds the windows' controls from the table of names: each gets its objectName, its caption
// from the table, and its place of the design in twips. A control with a caption is given no
// accessible name of its own: Qt then reports the caption, also after it changes.

#include "ui/control_caption.h"
#include "ui/control_names.h"
#include "ui/twips.h"

#include <QString>

class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QWidget;

namespace gw::ui {

/// Gives `w` the control's objectName, and marks it as showing the control's caption, which
/// then follows a change of language (control_caption.h); returns it.
template <class W> W* named(W* w, const names::Control& control) {
    w->setObjectName(
        QString::fromUtf8(control.objectName.data(), qsizetype(control.objectName.size())));
    markCaption(w, control);
    return w;
}

/// A push button with the control's caption, at its place.
QPushButton* makeButton(QWidget* parent, const names::Control& control, const TwipsRect& at);

/// A label showing the control's caption as plain text, at its place.
QLabel* makeLabel(QWidget* parent, const names::Control& control, const TwipsRect& at);

/// A frame titled with the control's caption (none when it has none), at its place.
QGroupBox* makeFrame(QWidget* parent, const names::Control& control, const TwipsRect& at);

/// A drop-down list that offers only its own entries, named by `label`'s caption to a screen
/// reader (in the windows' language, as it changes).
QComboBox* makeDropDown(QWidget* parent, const names::Control& control, const names::Control& label,
                        const TwipsRect& at);

/// A list of which one row at most is selected, named `label` to a screen reader.
QListWidget* makeList(QWidget* parent, const names::Control& control, const QString& label);

/// A plain line in black, across when it is wider than high, else down.
QFrame* makeLine(QWidget* parent, const TwipsRect& at);

} // namespace gw::ui
