#include "ui/picture_box.h"

#include "platform/failure.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QPaintEvent>
#include <QPainter>
#include <QPen>
#include <QPixmap>

namespace gw::ui {

PictureBox::PictureBox(QWidget* parent, Mode mode) : QLabel(parent), mode_(mode) {
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setScaledContents(mode == Mode::Stretch);
}

void PictureBox::setMode(Mode mode) {
    mode_ = mode;
    setScaledContents(mode == Mode::Stretch);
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
    QLabel::setPixmap(QPixmap::fromImage(image));
    if (mode_ == Mode::AutoSize) {
        resize(image.size());
    }
    hasPicture_ = true;
}

void PictureBox::setPicture(const QPixmap& pixmap) {
    QLabel::setPixmap(pixmap);
    if (mode_ == Mode::AutoSize) {
        resize(pixmap.size());
    }
    hasPicture_ = !pixmap.isNull();
}

void PictureBox::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    if (!hasFocus()) {
        return;
    }
    // A dashed frame in black and white along the part in view, clear on any picture.
    QPainter p(this);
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
    hasPicture_ = false;
}

} // namespace gw::ui
