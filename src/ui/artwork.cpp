#include "ui/artwork.h"

#include "ui/design_font.h"
#include "ui/twips.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QThread>
#include <future>
#include <memory>
#include <utility>

namespace gw::ui {

namespace {

ArtworkInAdvance* inAdvance = nullptr;

// A chequered flag band across the picture, tilted like a waving flag.
void chequers(QPainter& p, QRectF band, int cells) {
    const double cw = band.width() / cells;
    const double ch = band.height() / 3;
    for (int row = 0; row < 3; ++row) {
        for (int c = 0; c < cells; ++c) {
            const double wave = 4.0 * std::sin(c * 0.6);
            p.fillRect(QRectF(band.left() + c * cw, band.top() + row * ch + wave, cw, ch),
                       (row + c) % 2 == 0 ? Qt::black : Qt::white);
        }
    }
}

// A racing line: an asphalt ribbon with kerbs, sweeping across the picture.
void circuit(QPainter& p, const QRectF& r) {
    QPainterPath road;
    road.moveTo(r.left() - 20, r.bottom() - r.height() * 0.15);
    road.cubicTo(r.left() + r.width() * 0.35, r.bottom() - r.height() * 0.05,
                 r.left() + r.width() * 0.30, r.top() + r.height() * 0.35, r.right() + 20,
                 r.top() + r.height() * 0.45);
    p.setPen(QPen(QColor(200, 30, 30), r.height() * 0.22, Qt::SolidLine, Qt::FlatCap));
    p.drawPath(road);
    p.setPen(QPen(QColor(240, 240, 240), r.height() * 0.20, Qt::DashLine, Qt::FlatCap));
    p.drawPath(road);
    p.setPen(QPen(QColor(60, 60, 66), r.height() * 0.17, Qt::SolidLine, Qt::FlatCap));
    p.drawPath(road);
    p.setPen(QPen(QColor(230, 230, 230), 1.5, Qt::DashLine));
    p.drawPath(road);
}

// Everything of the splash but its text: no fonts, so it can be drawn on any thread.
QImage splashBackground(QSize size) {
    QImage img(size, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, size.height());
    sky.setColorAt(0, QColor(250, 250, 235));
    sky.setColorAt(1, QColor(200, 205, 190));
    p.fillRect(img.rect(), sky);
    circuit(p, QRectF(0, size.height() * 0.33, size.width(), size.height() * 0.38));
    chequers(p, QRectF(0, 0, size.width(), size.height() * 0.12), 16);
    return img;
}

} // namespace

void paintInfoPicture(QPainter& p, QSize size) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient dusk(0, 0, 0, size.height());
    dusk.setColorAt(0, QColor(10, 20, 60));
    dusk.setColorAt(0.6, QColor(70, 40, 90));
    dusk.setColorAt(1, QColor(200, 90, 40));
    p.fillRect(QRect(QPoint(0, 0), size), dusk);
    circuit(p, QRectF(0, size.height() * 0.4, size.width(), size.height() * 0.6));
    // A low sun behind the track.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 200, 80, 180));
    p.drawEllipse(QPointF(size.width() * 0.78, size.height() * 0.62), size.height() * 0.12,
                  size.height() * 0.12);
    p.restore();
}

void paintBanner(QPainter& p, QSize size) {
    p.fillRect(QRect(QPoint(0, 0), size), QColor(25, 25, 30));
    chequers(p, QRectF(0, size.height() * 0.72, size.width(), size.height() * 0.28), 40);
}

namespace {

QImage infoImage(QSize size) {
    QImage img(size, QImage::Format_RGB32);
    QPainter p(&img);
    paintInfoPicture(p, size);
    return img;
}

} // namespace

QSize splashPictureSize() {
    return {tw(4485), tw(3000)};
}
QSize infoPictureSize() {
    return {tw(8880), tw(3720)};
}

ArtworkInAdvance::ArtworkInAdvance() : ArtworkInAdvance(QThread::idealThreadCount()) {}

ArtworkInAdvance::ArtworkInAdvance(int cpus) {
    if (inAdvance != nullptr || cpus < 2) {
        // One at a time; and on one CPU a helper would only take turns with start-up itself,
        // so the pictures are drawn in place when they are needed.
        return;
    }
    const QSize splashSize = splashPictureSize();
    const QSize infoSize = infoPictureSize();
    auto splash = std::make_shared<std::promise<QImage>>();
    auto info = std::make_shared<std::promise<QImage>>();
    splash_.image = splash->get_future();
    info_.image = info->get_future();
    const auto drawSplash = [splash, splashSize] {
        splash->set_value(splashBackground(splashSize));
    };
    const auto drawInfo = [info, infoSize] { info->set_value(infoImage(infoSize)); };
    if (cpus == 2) {
        // Start-up and one helper keep both CPUs busy; a second helper would take the
        // main thread's turns. The splash is needed first.
        helpers_.emplace_back(QThread::create([drawSplash, drawInfo] {
            drawSplash();
            drawInfo();
        }));
    } else {
        helpers_.emplace_back(QThread::create(drawSplash));
        helpers_.emplace_back(QThread::create(drawInfo));
    }
    for (const auto& helper : helpers_) {
        helper->start();
    }
    inAdvance = this;
}

ArtworkInAdvance::~ArtworkInAdvance() {
    for (const auto& helper : helpers_) {
        helper->wait();
    }
    if (inAdvance == this) {
        inAdvance = nullptr;
    }
}

int ArtworkInAdvance::helperCount() const noexcept {
    return static_cast<int>(helpers_.size());
}

QImage ArtworkInAdvance::Drawing::take(QSize size) {
    if (!image.valid()) {
        return {};
    }
    QImage drawn = image.get(); // at once if it is done
    return drawn.size() == size ? drawn : QImage();
}

QImage ArtworkInAdvance::takeSplash(QSize size) {
    return splash_.take(size);
}
QImage ArtworkInAdvance::takeInfo(QSize size) {
    return info_.take(size);
}

QFont headingFont() {
    QFont f = designFont("Verdana");
    f.setPointSizeF(12);
    f.setBold(true);
    return f;
}

QPixmap splashPicture(QSize size) {
    const QFont f = headingFont();
    const QString title = QStringLiteral("GRIDWERK");
    // Laying the text out first finds the font (at the first text, the whole font database)
    // while the background may still be drawing.
    const int fontPixels = std::max(1, QFontInfo(f).pixelSize());
    (void)QFontMetricsF(f).horizontalAdvance(title);
    QImage img = inAdvance != nullptr ? inAdvance->takeSplash(size) : QImage();
    if (img.isNull()) {
        img = splashBackground(size);
    }
    // The title is a sixth of the picture high: the heading font, scaled.
    const qreal scale = qreal(std::max(12, size.height() / 6)) / fontPixels;
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QColor(20, 20, 20));
    p.setFont(f);
    p.scale(scale, scale);
    p.drawText(
        QRectF(0, size.height() * 0.14 / scale, size.width() / scale, size.height() * 0.3 / scale),
        Qt::AlignCenter, title);
    p.end();
    return QPixmap::fromImage(std::move(img));
}

QPixmap infoPicture(QSize size) {
    QImage img = inAdvance != nullptr ? inAdvance->takeInfo(size) : QImage();
    return QPixmap::fromImage(img.isNull() ? infoImage(size) : std::move(img));
}

QImage infoPictureDrawnAhead(QSize size) {
    return inAdvance != nullptr ? inAdvance->takeInfo(size) : QImage();
}

QPixmap bannerPicture(QSize size) {
    QPixmap pm(size);
    QPainter p(&pm);
    paintBanner(p, size);
    return pm;
}

} // namespace gw::ui
