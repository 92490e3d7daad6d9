/*
 * Carries a busy flash's colours to the button's face; repaint() draws immediately, where update()
 * would wait for the event loop.
 */
#include "ui/button_busy.h"

#include "ui/widget_colours.h"

#include <QPushButton>

namespace gw::ui {

gw::Rgb ButtonBusy::background() const {
    return buttonFace(button_);
}

void ButtonBusy::setBackground(gw::Rgb colour) {
    setButtonFace(button_, colour);
    button_->repaint();
}

} // namespace gw::ui
