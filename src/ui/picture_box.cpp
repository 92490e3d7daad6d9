#include "ui/picture_box.h"

#include "platform/failure.h"

#include <QImage>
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
    QImage image;
    if (!image.loadFromData(reinterpret_cast<const uchar*>(bytes.data()), int(bytes.size()))) {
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

void PictureBox::clear() {
    QLabel::clear();
    hasPicture_ = false;
}

} // namespace gw::ui
