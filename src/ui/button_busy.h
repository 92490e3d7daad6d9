#pragma once
// A QPushButton seen as the core's BusyButton: its face colour is read and set, and a change
// is painted at once, also while a tool runs and no events are handled.

#include "tools/busy_flash.h"

class QPushButton;

namespace gw::ui {

class ButtonBusy : public gw::BusyButton {
  public:
    explicit ButtonBusy(QPushButton* button) : button_(button) {}
    gw::Rgb background() const override;
    void setBackground(gw::Rgb colour) override;

  private:
    QPushButton* button_;
};

} // namespace gw::ui
