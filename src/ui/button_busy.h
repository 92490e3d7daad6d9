#pragma once
// A QPushButton seen as the core's BusyButton: its face colour is read and set, and a change
// is painted at once, also while a tool runs and no events are handled. A flash paints the
// face itself (a filter on the button's paint events), so it costs one repaint: the button's
// style sheet, palette, font, size and caption are never touched, and when the flash ends
// the button is painted by its own style again, exactly as before.

#include "tools/busy_flash.h"

#include <QVariant>
#include <memory>

class QPushButton;

namespace gw::ui {

class FlashFace;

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
    QVariant face_;
    gw::Rgb colour_;
    bool opaque_ = false;
    // Paints the flash's face while it is installed on the button.
    std::unique_ptr<FlashFace> painter_;
};

} // namespace gw::ui
