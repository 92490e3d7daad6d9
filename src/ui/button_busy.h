#pragma once
// A QPushButton seen as the core's BusyButton: its face colour is read and set, and a change
// is painted at once, also while a tool runs and no events are handled. When the flash ends
// the button gets back exactly the look it had, whether it had a face of its own (the
// graphical buttons) or the widget style's (a window's standard buttons).

#include "tools/busy_flash.h"

#include <QFont>
#include <QSize>
#include <QString>
#include <QVariant>

class QPushButton;

namespace gw::ui {

class ButtonBusy : public gw::BusyButton {
  public:
    explicit ButtonBusy(QPushButton* button);
    ~ButtonBusy() override;
    ButtonBusy(const ButtonBusy&) = delete;
    ButtonBusy& operator=(const ButtonBusy&) = delete;

    gw::Rgb background() const override;
    /// The colour the button had puts back its whole look; any other is a flash.
    void setBackground(gw::Rgb colour) override;

  private:
    void putBack();

    QPushButton* button_;
    // The look before the first flash.
    QString styleSheet_;
    QVariant face_;
    bool ownFont_ = false;
    QFont font_;
    gw::Rgb colour_;
    QSize minimum_;
    QSize maximum_;
    bool flashing_ = false;
};

} // namespace gw::ui
