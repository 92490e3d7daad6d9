#include "ui/button_busy.h"

#include "ui/widget_colours.h"

#include <QEvent>
#include <QPainter>
#include <QPalette>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>

namespace gw::ui {

// The flash's face, drawn in place of the style's: the graphical buttons' plain face with
// its dark line, and the caption drawn by the button's own style in the button's font.
// Painting it here rather than through a style sheet or palette keeps the colour under every
// widget style (the Windows one ignores a palette's button colour) and costs no re-polish.
class FlashFace : public QObject {
  public:
    explicit FlashFace(QPushButton* button) : button_(button) {}
    QColor colour;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != button_ || event->type() != QEvent::Paint) {
            return false;
        }
        QPainter p(button_);
        const QRect r = button_->rect();
        p.fillRect(r, QColor(0x40, 0x40, 0x40));
        const int line = button_->isDown() ? 2 : 1;
        p.fillRect(r.adjusted(line, line, -line, -line), colour);
        QStyleOptionButton label;
        label.initFrom(button_);
        label.rect = r.adjusted(2, 2, -2, -2);
        label.text = button_->text();
        label.icon = button_->icon();
        label.iconSize = button_->iconSize();
        if (button_->isDown()) {
            label.state |= QStyle::State_Sunken;
        }
        button_->style()->drawControl(QStyle::CE_PushButtonLabel, &label, &p, button_);
        return true; // the style's own face would cover this one
    }

  private:
    QPushButton* button_;
};

ButtonBusy::ButtonBusy(QPushButton* button)
    : button_(button), face_(buttonFaceProperty(button)),
      opaque_(button->testAttribute(Qt::WA_OpaquePaintEvent)) {
    if (face_.isValid()) {
        colour_ = buttonFace(button);
    } else {
        const QColor c = button->palette().color(QPalette::Button);
        colour_ = gw::Rgb{std::uint8_t(c.red()), std::uint8_t(c.green()), std::uint8_t(c.blue())};
    }
}

ButtonBusy::~ButtonBusy() {
    // A wait that ended without giving the colour back still leaves no flash behind.
    if (painter_ != nullptr) {
        putBack();
        button_->repaint();
    }
}

gw::Rgb ButtonBusy::background() const {
    return painter_ != nullptr ? buttonFace(button_) : colour_;
}

void ButtonBusy::setBackground(gw::Rgb colour) {
    if (colour == colour_) {
        putBack();
    } else {
        if (painter_ == nullptr) {
            painter_ = std::make_unique<FlashFace>(button_);
            button_->installEventFilter(painter_.get());
            // The flash fills the whole button: nothing beneath it needs painting first.
            button_->setAttribute(Qt::WA_OpaquePaintEvent, true);
        }
        painter_->colour = QColor(colour.r, colour.g, colour.b);
        // What buttonFace reads, for the windows' own checks of the colour shown.
        setButtonFaceProperty(button_, buttonFaceValue(colour));
    }
    button_->repaint();
}

void ButtonBusy::putBack() {
    if (painter_ == nullptr) {
        return;
    }
    button_->removeEventFilter(painter_.get());
    painter_.reset();
    button_->setAttribute(Qt::WA_OpaquePaintEvent, opaque_);
    setButtonFaceProperty(button_, face_);
}

} // namespace gw::ui
