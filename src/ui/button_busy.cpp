#include "ui/button_busy.h"

#include "ui/widget_colours.h"

#include <QEvent>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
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
        const QRect r = button_->rect();
        const bool down = button_->isDown();
        QPainter p(button_);
        p.fillRect(r, QColor(0x40, 0x40, 0x40));
        const int line = down ? 2 : 1;
        p.fillRect(r.adjusted(line, line, -line, -line), colour);
        p.drawPixmap(0, 0, label(down));
        return true; // the style's own face would cover this one
    }

  private:
    // The caption as the button's style draws it, on a clear ground: laid out once for the
    // whole wait, so that each flash only fills the face and lays the caption over it.
    const QPixmap& label(bool down) {
        const qreal ratio = button_->devicePixelRatioF();
        const QString text = button_->text();
        if (!label_.isNull() && labelDown_ == down && labelText_ == text &&
            labelEnabled_ == button_->isEnabled() && label_.size() == button_->size() * ratio) {
            return label_;
        }
        label_ = QPixmap(button_->size() * ratio);
        label_.setDevicePixelRatio(ratio);
        label_.fill(Qt::transparent);
        QPainter lp(&label_);
        lp.setFont(button_->font());
        QStyleOptionButton option;
        option.initFrom(button_);
        option.rect = button_->rect().adjusted(2, 2, -2, -2);
        option.text = text;
        option.icon = button_->icon();
        option.iconSize = button_->iconSize();
        if (down) {
            option.state |= QStyle::State_Sunken;
        }
        button_->style()->drawControl(QStyle::CE_PushButtonLabel, &option, &lp, button_);
        labelDown_ = down;
        labelText_ = text;
        labelEnabled_ = button_->isEnabled();
        return label_;
    }

    QPushButton* button_;
    QPixmap label_;
    QString labelText_;
    bool labelDown_ = false;
    bool labelEnabled_ = true;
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
