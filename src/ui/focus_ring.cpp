#include "ui/focus_ring.h"

#include "ui/picture_box.h"
#include "ui/picture_viewport.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QFocusFrame>
#include <QPainter>
#include <QPointer>
#include <algorithm>
#include <cmath>
#include <vector>

namespace gw::ui {

namespace {

double luminance(const QColor& c) {
    auto channel = [](double v) {
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

double contrast(const QColor& a, const QColor& b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Qt's focus frame follows its control (moves, resizes, hiding, stacking) and is left out of
// the accessibility tree; only its drawing is the editor's. The style's margins give it two
// pixels outside the control, and its mask keeps it off the control itself.
class FocusRing : public QFocusFrame {
  public:
    using QFocusFrame::QFocusFrame;
    QColor colour;   ///< one colour all round, when it stands out everywhere
    QImage pattern;  ///< else black or white for each pixel, by what lies under it
    QRect patternAt; ///< where the pattern lies, in the control's parent

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        if (pattern.isNull()) {
            painter.fillRect(rect(), colour);
        } else {
            painter.drawImage(QRectF(patternAt.translated(-geometry().topLeft())), pattern);
        }
    }
};

QPointer<FocusRing>& ring() {
    static QPointer<FocusRing> r;
    return r;
}

// The control a focused part belongs to: an editable drop-down's or a spin box's text field is
// shown as the whole control, a picture scrolled in a viewport as the viewport.
QWidget* shownControl(QWidget* focused) {
    QWidget* parent = focused->parentWidget();
    if (qobject_cast<QComboBox*>(parent) != nullptr ||
        qobject_cast<QAbstractSpinBox*>(parent) != nullptr ||
        (qobject_cast<PictureBox*>(focused) != nullptr &&
         qobject_cast<PictureViewport*>(parent) != nullptr)) {
        return parent;
    }
    return focused;
}

// The one colour that stands out 3:1 from nearly all that lies under the frame (a control may
// sit on a picture, or on a frame's border): the palette's highlight, else black, else white;
// none (invalid) when no one colour does.
QColor ringColour(QWidget& control) {
    const QPalette& p = control.palette();
    QWidget* parent = control.parentWidget();
    const QRect around = control.geometry().adjusted(-2, -2, 2, 2) & parent->rect();
    const QImage under = parent->grab(around).toImage().convertToFormat(QImage::Format_RGB32);
    const QRect inner = QRect(control.geometry().topLeft() - around.topLeft(), control.size());
    std::vector<QColor> band;
    for (int y = 0; y < under.height(); y += 1) {
        for (int x = 0; x < under.width(); x += 1) {
            if (!inner.contains(x * around.width() / std::max(1, under.width()),
                                y * around.height() / std::max(1, under.height()))) {
                band.emplace_back(under.pixel(x, y));
            }
        }
    }
    if (band.empty()) {
        band.push_back(p.color(QPalette::Window));
    }
    // The contrast that all but a fiftieth of the band reach (a frame's border line under it
    // counts: the ring must stand out from it too).
    auto reached = [&](const QColor& c) {
        std::vector<double> all;
        all.reserve(band.size());
        for (const QColor& b : band) {
            all.push_back(contrast(c, b));
        }
        const auto at = all.begin() + std::ptrdiff_t(all.size() / 50);
        std::nth_element(all.begin(), at, all.end());
        return *at;
    };
    const QColor highlight = p.color(QPalette::Highlight);
    if (reached(highlight) >= 3.0) {
        return highlight;
    }
    for (const QColor& plain : {QColor(Qt::black), QColor(Qt::white)}) {
        if (reached(plain) >= 3.0) {
            return plain;
        }
    }
    return {}; // no one colour: black or white pixel by pixel (at least 4.5:1 each)
}

// Black where that contrasts more with the pixel under it, else white.
QImage blackOrWhite(QImage under) {
    for (int y = 0; y < under.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(under.scanLine(y));
        for (int x = 0; x < under.width(); ++x) {
            const QColor c(line[x]);
            line[x] = contrast(c, Qt::black) >= contrast(c, Qt::white) ? qRgb(0, 0, 0)
                                                                       : qRgb(255, 255, 255);
        }
    }
    return under;
}

void follow(QWidget* now) {
    if (now == nullptr || now->isWindow() || now->parentWidget() == nullptr) {
        if (ring()) {
            ring()->setWidget(nullptr);
        }
        return;
    }
    if (!ring()) {
        ring() = new FocusRing(now->window()); // reparented at once, beside the control
    }
    QWidget* control = shownControl(now);
    ring()->setWidget(nullptr); // not in the picture of what lies under it
    ring()->colour = ringColour(*control);
    ring()->pattern = QImage();
    if (!ring()->colour.isValid()) {
        QWidget* parent = control->parentWidget();
        ring()->patternAt = control->geometry().adjusted(-2, -2, 2, 2) & parent->rect();
        ring()->pattern = blackOrWhite(
            parent->grab(ring()->patternAt).toImage().convertToFormat(QImage::Format_RGB32));
    }
    ring()->setWidget(control);
    ring()->raise(); // above the control's neighbours too, which may lie over its edge
}

} // namespace

void installFocusRing() {
    static const bool installed = [] {
        auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
        if (app != nullptr) {
            QObject::connect(app, &QApplication::focusChanged, app,
                             [](QWidget*, QWidget* now) { follow(now); });
        }
        return app != nullptr;
    }();
    (void)installed;
}

QWidget* focusRingTarget() {
    return ring() && ring()->isVisible() ? ring()->widget() : nullptr;
}

} // namespace gw::ui
