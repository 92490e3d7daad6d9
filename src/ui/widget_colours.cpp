#include "ui/widget_colours.h"

#include <QEvent>
#include <QFrame>
#include <QListWidget>
#include <QPalette>
#include <QPushButton>
#include <QVariant>

namespace gw::ui {

namespace {
constexpr const char* kFaceProperty = "gwBackground";
constexpr const char* kFocusFrameProperty = "gwFocusFrame";
} // namespace

void setTextColour(QWidget* w, const QColor& colour) {
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, colour);
    w->setPalette(p);
}

void setBackgroundColour(QWidget* w, const QColor& colour) {
    QPalette p = w->palette();
    p.setColor(QPalette::Window, colour);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

void setFieldColours(QWidget* w, const QColor& text, const QColor& background) {
    QPalette p = w->palette();
    for (QPalette::ColorRole role : {QPalette::Base, QPalette::Window, QPalette::Button}) {
        p.setColor(role, background);
    }
    for (QPalette::ColorRole role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText}) {
        p.setColor(role, text);
    }
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

namespace {

// The plain frame of a coloured list is drawn in the list's text colour while it has the focus,
// so that the keyboard's place shows; otherwise in its background's colour.
class FocusFrame : public QObject {
  public:
    FocusFrame(const QColor& focused, const QColor& unfocused, QObject* parent)
        : QObject(parent), focused_(focused), unfocused_(unfocused) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
            auto* w = static_cast<QWidget*>(watched);
            QPalette p = w->palette();
            p.setColor(QPalette::WindowText,
                       event->type() == QEvent::FocusIn ? focused_ : unfocused_);
            w->setPalette(p);
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    QColor focused_;
    QColor unfocused_;
};

} // namespace

void setListColours(QListWidget* list, const QColor& text, const QColor& background,
                    const QColor& selection) {
    QPalette p = list->palette();
    p.setColor(QPalette::Base, background);
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Highlight, selection); // in every state, focused or not
    p.setColor(QPalette::HighlightedText, text);
    p.setColor(QPalette::WindowText, background); // the frame: part of the field
    list->setPalette(p);
    list->setFrameStyle(QFrame::Box | QFrame::Plain);
    list->setLineWidth(1);
    if (!list->property(kFocusFrameProperty).toBool()) {
        list->setProperty(kFocusFrameProperty, true);
        list->installEventFilter(new FocusFrame(text, background, list));
    }
}

void setButtonFace(QPushButton* button, gw::Rgb colour) {
    // A style sheet makes the button one of its targets, and Qt lets such a widget inherit its
    // parent's font only until it is polished again, as every new face polishes it; from then
    // on it would show the application's font. So the button keeps the font it has (the
    // window's) as its own.
    if (!button->testAttribute(Qt::WA_SetFont)) {
        button->setFont(button->font());
    }
    // A style sheet colour shows under every widget style; a palette colour does not.
    button->setProperty(kFaceProperty, buttonFaceValue(colour));
    button->setStyleSheet(QString("QPushButton { background-color: rgb(%1, %2, %3); "
                                  "border: 1px solid #404040; padding: 1px; }"
                                  "QPushButton:pressed { border: 2px inset #404040; }"
                                  "QPushButton:disabled { color: #808080; }")
                              .arg(colour.r)
                              .arg(colour.g)
                              .arg(colour.b));
}

gw::Rgb buttonFace(const QPushButton* button) {
    const int v = button->property(kFaceProperty).toInt();
    return gw::Rgb{std::uint8_t((v >> 16) & 0xff), std::uint8_t((v >> 8) & 0xff),
                   std::uint8_t(v & 0xff)};
}

QVariant buttonFaceProperty(const QPushButton* button) {
    return button->property(kFaceProperty);
}

void setButtonFaceProperty(QPushButton* button, const QVariant& face) {
    button->setProperty(kFaceProperty, face);
}

QVariant buttonFaceValue(gw::Rgb colour) {
    return QVariant::fromValue((colour.r << 16) | (colour.g << 8) | colour.b);
}

} // namespace gw::ui
