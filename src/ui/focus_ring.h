#pragma once
// The keyboard's place, shown around whatever control has the focus: a solid frame two pixels
// wide just outside the control, standing out 3:1 from what lies under it (the palette's
// highlight where it does, else black or white, else black or white pixel by pixel on a
// picture), whatever the widget style draws of its own, in the light and the dark palette.

class QWidget;

namespace gw::ui {

/// From now on every control that takes the focus shows the frame while it has it. Once per
/// application; later calls do nothing. Never fails.
void installFocusRing();

/// The control the frame is around now; null when none (tests).
QWidget* focusRingTarget();

} // namespace gw::ui
