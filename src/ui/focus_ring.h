#pragma once
// The keyboard's place, shown around whatever control has the focus: a solid frame two pixels
// wide just outside the control, in a colour that stands out against the window (the
// palette's highlight where it contrasts 3:1 with the window, else the window's text colour),
// whatever the widget style draws of its own, in the light and the dark palette alike.

class QWidget;

namespace gw::ui {

/// From now on every control that takes the focus shows the frame while it has it. Once per
/// application; later calls do nothing. Never fails.
void installFocusRing();

/// The control the frame is around now; null when none (tests).
QWidget* focusRingTarget();

} // namespace gw::ui
