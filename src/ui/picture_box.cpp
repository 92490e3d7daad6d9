#include "ui/picture_box.h"

#include "platform/failure.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QPaintEvent>
#include <QPainter>
#include <QPen>
#include <QPixmap>
#include <QStyle>

namespace gw::ui {

namespace {

// The box paints its picture itself, so Qt's label would tell it as a text; a screen reader
// hears a picture under its name, as with a label showing a pixmap.
QAccessibleInterface* pictureAccessible(const QString& className, QObject* object) {
    if (className == QLatin1String(PictureBox::staticMetaObject.className())) {
        if (auto* box = qobject_cast<PictureBox*>(object)) {
            return new QAccessibleWidget(box, QAccessible::Graphic);
        }
    }
    return nullptr;
}

} // namespace

PictureBox::PictureBox(QWidget* parent, Mode mode) : QLabel(parent), mode_(mode) {
    // Qt asks every installed factory for every class of an object, so once is enough.
    static const bool installed = [] {
        QAccessible::installFactory(pictureAccessible);
        return true;
    }();
    (void)installed;
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Told as the label's own property; the box paints the stretched picture itself.
    setScaledContents(mode == Mode::Stretch);
}

void PictureBox::setMode(Mode mode) {
    mode_ = mode;
    setScaledContents(mode == Mode::Stretch);
    update();
}

void PictureBox::load(const gw::FileRef& file) {
    // readWholeFile names the file in its own failure (53 when missing, 76 without its folder).
    const std::vector<std::byte> bytes = gw::readWholeFile(file);
    const QByteArray data = QByteArray::fromRawData(reinterpret_cast<const char*>(bytes.data()),
                                                    qsizetype(bytes.size()));
    // Bitmaps first, by the built-in reader alone: letting Qt guess makes it load every image
    // plugin to ask it, a good part of the time of start-up. Other formats are still read.
    QBuffer buffer;
    buffer.setData(data);
    QImageReader bitmap(&buffer, "BMP");
    bitmap.setAutoDetectImageFormat(false);
    QImage image = bitmap.read();
    if (image.isNull() && !image.loadFromData(data)) {
        throw gw::Failure(gw::err::InvalidPicture, "Invalid picture: " + file.shown);
    }
    setPicture(image);
}

void PictureBox::setPicture(const QPixmap& pixmap) {
    // A pixmap of the raster platform shares its image: no copy is made.
    setPicture(pixmap.toImage());
}

void PictureBox::setPicture(const QImage& image) {
    drawing_ = nullptr;
    picture_ = image;
    hasPicture_ = !image.isNull();
    if (mode_ == Mode::AutoSize && hasPicture_) {
        resize(image.size());
    }
    updateGeometry();
    update();
}

void PictureBox::setDrawing(Drawing draw, const QImage& drawn) {
    drawing_ = std::move(draw);
    picture_ = drawn;
    hasPicture_ = drawing_ != nullptr;
    updateGeometry();
    update();
}

QPixmap PictureBox::pixmap() const {
    if (picture_.isNull() && drawing_) {
        QImage drawn(contentsRect().size(), QImage::Format_RGB32);
        QPainter p(&drawn);
        drawing_(p, drawn.size());
        p.end();
        return QPixmap::fromImage(std::move(drawn));
    }
    return picture_.isNull() ? QPixmap() : QPixmap::fromImage(picture_);
}

QSize PictureBox::sizeHint() const {
    if (picture_.isNull() || drawing_) {
        return QLabel::sizeHint();
    }
    const QMargins m = contentsMargins();
    return picture_.size().grownBy(m);
}

QSize PictureBox::minimumSizeHint() const {
    return mode_ == Mode::Stretch || picture_.isNull() ? QLabel::minimumSizeHint() : sizeHint();
}

void PictureBox::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event); // the frame, if any
    QPainter p(this);
    if (!picture_.isNull()) {
        const QRect cr = contentsRect();
        if (mode_ == Mode::Stretch) {
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            p.drawImage(cr, picture_);
        } else {
            // Placed as the box aligns it, cut to the box.
            p.setClipRect(cr);
            p.drawImage(QStyle::alignedRect(layoutDirection(), alignment(), picture_.size(), cr),
                        picture_);
        }
        if (drawing_) {
            picture_ = QImage(); // drawn ahead for the first paint; drawn in place from now on
        }
    } else if (drawing_) {
        const QRect cr = contentsRect();
        p.save();
        p.setClipRect(cr, Qt::IntersectClip);
        p.translate(cr.topLeft());
        drawing_(p, cr.size());
        p.restore();
    }
    if (!hasFocus()) {
        return;
    }
    // A dashed frame in black and white along the part in view, clear on any picture.
    const QRect r = visibleRegion().boundingRect().adjusted(1, 1, -2, -2);
    p.setPen(QPen(Qt::white, 2));
    p.drawRect(r);
    p.setPen(QPen(Qt::black, 2, Qt::DashLine));
    p.drawRect(r);
}

void PictureBox::focusInEvent(QFocusEvent* event) {
    QLabel::focusInEvent(event);
    update();
}

void PictureBox::focusOutEvent(QFocusEvent* event) {
    QLabel::focusOutEvent(event);
    update();
}

void PictureBox::clear() {
    QLabel::clear();
    picture_ = QImage();
    drawing_ = nullptr;
    hasPicture_ = false;
    updateGeometry();
    update();
}

} // namespace gw::ui
