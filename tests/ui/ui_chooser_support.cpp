/*
 * Builds test files in memory and reads pictures and list rows back for comparison. The bitmap and
 * wave builders return whole files as bytes, which the tests write to disk and later compare.
 * Shown and stored pictures both end up as RGB32 images, so they can be compared directly, and a
 * null image stands for no picture.
 */
#include "tests/ui/ui_chooser_support.h"

#include "bmp_image.h"
#include "test_support.h"
#include "ui/file_chooser.h"
#include "ui/window_driver.h"

#include <QPixmap>
#include <QPushButton>

namespace gw::uitest {

std::vector<std::byte> bitmapBytes(int width, int height, int bitsPerPixel, int seed) {
    gw::sample::BmpImage image(width, height, bitsPerPixel);
    if (bitsPerPixel == 8) {
        for (int i = 0; i < 256; ++i)
            image.palette()[std::size_t(i)] = {std::uint8_t(i), std::uint8_t(255 - i),
                                               std::uint8_t(i * 7 + seed)};
        // The sums wrap at 256, so every index fits the palette; another seed shifts the whole
        // pattern.
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                image.setIndex(x, y, std::uint8_t(x * 3 + y * 5 + seed));
    } else {
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                image.setColour(
                    x, y,
                    {std::uint8_t(x + seed), std::uint8_t(y * 2), std::uint8_t((x ^ y) + seed)});
    }
    return image.encode();
}

std::vector<std::byte> waveBytes(std::int32_t sampleRate, std::int16_t bitsPerSample,
                                 std::int16_t channels, std::size_t totalSize) {
    // The header takes 44 bytes, so a total of 2044 leaves 2000 bytes of sound. A total of 44 or
    // less asks for no data instead of wrapping below zero.
    return gw::test::waveFile(sampleRate, channels, bitsPerSample,
                              totalSize > 44 ? totalSize - 44 : 0);
}

QImage shownImage(const gw::ui::PictureBox& box) {
    const QPixmap pm = box.pixmap();
    return pm.isNull() ? QImage() : pm.toImage().convertToFormat(QImage::Format_RGB32);
}

QImage fileImage(const std::filesystem::path& file) {
    QImage image(QString::fromStdString(file.string()));
    return image.isNull() ? image : image.convertToFormat(QImage::Format_RGB32);
}

int rowOf(const QListWidget& list, const QString& text) {
    for (int i = 0; i < list.count(); ++i)
        if (list.item(i)->text() == text)
            return i;
    return -1;
}

} // namespace gw::uitest
