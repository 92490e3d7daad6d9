#include "ui/app_icon.h"

#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QString>
#include <algorithm>
#include <iterator>

namespace gw::ui {

namespace {

constexpr int kShippedSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

// The shipped pictures, each read when a size it serves is asked for and not kept: the window
// system copies what it is given (X11 asks for every size when a window is made, others for
// one or two), and all eight held as pixmaps would be a third of a MiB for the program's life.
class ShippedIconEngine : public QIconEngine {
  public:
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
        const int side = shippedSideFor(size);
        return side > std::min(size.width(), size.height()) ? size : QSize(side, side);
    }

    // Every mode shows the same picture: the icon is only the windows' own, never disabled.
    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override {
        if (size.isEmpty()) {
            return {};
        }
        QPixmap shipped = picture(shippedSideFor(size));
        if (shipped.isNull() || shipped.size() == size) {
            return shipped;
        }
        return shipped.scaled(size.boundedTo(shipped.size()), Qt::KeepAspectRatio,
                              Qt::SmoothTransformation);
    }

    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override {
        QPixmap pm = pixmap((QSizeF(size) * scale).toSize(), mode, state);
        pm.setDevicePixelRatio(scale);
        return pm;
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        QList<QSize> sizes;
        for (const int side : kShippedSizes) {
            sizes << QSize(side, side);
        }
        return sizes;
    }

    QIconEngine* clone() const override { return new ShippedIconEngine; }
    QString key() const override { return QStringLiteral("gw-shipped"); }

  private:
    // The smallest shipped side that covers `size`, else the largest.
    static int shippedSideFor(const QSize& size) {
        const int wanted = std::max(size.width(), size.height());
        for (const int side : kShippedSizes) {
            if (side >= wanted) {
                return side;
            }
        }
        return kShippedSizes[std::size(kShippedSizes) - 1];
    }

    // A picture missing from the resources gives a null pixmap.
    static QPixmap picture(int side) {
        return QPixmap(QStringLiteral(":/icons/gridwerk-%1.png").arg(side));
    }
};

} // namespace

QIcon applicationIcon() {
    return QIcon(new ShippedIconEngine);
}

} // namespace gw::ui
