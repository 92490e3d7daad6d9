#include "ui/button_busy.h"

#include "ui/widget_colours.h"

#include <QPalette>
#include <QPushButton>

namespace gw::ui {

ButtonBusy::ButtonBusy(QPushButton* button)
    : button_(button), styleSheet_(button->styleSheet()), face_(buttonFaceProperty(button)),
      ownFont_(button->testAttribute(Qt::WA_SetFont)), font_(button->font()) {
    if (face_.isValid()) {
        colour_ = buttonFace(button);
    } else {
        const QColor c = button->palette().color(QPalette::Button);
        colour_ = gw::Rgb{std::uint8_t(c.red()), std::uint8_t(c.green()), std::uint8_t(c.blue())};
    }
}

ButtonBusy::~ButtonBusy() {
    // A wait that ended without giving the colour back still leaves no flash behind.
    if (flashing_) {
        putBack();
        button_->repaint();
    }
}

gw::Rgb ButtonBusy::background() const {
    return flashing_ ? buttonFace(button_) : colour_;
}

void ButtonBusy::setBackground(gw::Rgb colour) {
    if (colour == colour_) {
        putBack();
    } else {
        if (!flashing_) {
            // The face's style sheet has its own size hint: the button keeps its place.
            minimum_ = button_->minimumSize();
            maximum_ = button_->maximumSize();
            button_->setFixedSize(button_->size());
        }
        setButtonFace(button_, colour);
        flashing_ = true;
    }
    button_->repaint();
}

void ButtonBusy::putBack() {
    if (!flashing_) {
        return;
    }
    flashing_ = false;
    setButtonFaceProperty(button_, face_);
    button_->setStyleSheet(styleSheet_);
    if (ownFont_) {
        button_->setFont(font_);
    } else {
        button_->setAttribute(Qt::WA_SetFont, false);
        button_->setFont(QFont()); // inherits the window's again
    }
    button_->setMinimumSize(minimum_);
    button_->setMaximumSize(maximum_);
}

} // namespace gw::ui
