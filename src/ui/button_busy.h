#pragma once
// A QPushButton seen as the core's BusyButton: its background colour is read and set, and a
// change is painted at once, also while a tool runs and no events are handled.

#include "tools/busy_flash.h"

class QPushButton;

namespace gw::ui {

/// Gives a button the graphical style: a background colour of its own that always shows.
void makeGraphical(QPushButton* button, gw::Rgb colour);

class ButtonBusy : public gw::BusyButton {
  public:
    explicit ButtonBusy(QPushButton* button) : button_(button) {}
    gw::Rgb background() const override;
    void setBackground(gw::Rgb colour) override;

  private:
    QPushButton* button_;
};

/// The button face colour of a graphical button.
gw::Rgb buttonBackground(const QPushButton* button);

} // namespace gw::ui
