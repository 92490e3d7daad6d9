#include "ui/button_busy.h"

#include <QPushButton>
#include <QVariant>

namespace gw::ui {

namespace {
constexpr const char* kColourProperty = "gwBackground";
}

void makeGraphical(QPushButton* button, gw::Rgb colour) {
    // A style sheet colour shows under every widget style; a palette colour does not.
    button->setProperty(kColourProperty,
                        QVariant::fromValue((colour.r << 16) | (colour.g << 8) | colour.b));
    button->setStyleSheet(QString("QPushButton { background-color: rgb(%1, %2, %3); "
                                  "border: 1px solid #404040; padding: 1px; }"
                                  "QPushButton:pressed { border: 2px inset #404040; }"
                                  "QPushButton:disabled { color: #808080; }")
                              .arg(colour.r)
                              .arg(colour.g)
                              .arg(colour.b));
}

gw::Rgb buttonBackground(const QPushButton* button) {
    const int v = button->property(kColourProperty).toInt();
    return gw::Rgb{std::uint8_t((v >> 16) & 0xff), std::uint8_t((v >> 8) & 0xff),
                   std::uint8_t(v & 0xff)};
}

gw::Rgb ButtonBusy::background() const {
    return buttonBackground(button_);
}

void ButtonBusy::setBackground(gw::Rgb colour) {
    makeGraphical(button_, colour);
    button_->repaint();
}

} // namespace gw::ui
