#include "tests/ui/ui_chooser_support.h"

#include "bmp_image.h"
#include "ui/frm_files.h"

#include <QPixmap>
#include <QPushButton>

namespace gw::uitest {

std::vector<std::byte> bitmapBytes(int width, int height, int bitsPerPixel, int seed) {
    gw::sample::BmpImage image(width, height, bitsPerPixel);
    if (bitsPerPixel == 8) {
        for (int i = 0; i < 256; ++i)
            image.palette()[std::size_t(i)] = {std::uint8_t(i), std::uint8_t(255 - i),
                                               std::uint8_t(i * 7 + seed)};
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
    std::vector<std::byte> bytes(totalSize < 44 ? 44 : totalSize, std::byte{0});
    auto put = [&bytes](std::size_t at, const char* text) {
        for (std::size_t i = 0; text[i] != '\0'; ++i)
            bytes[at + i] = std::byte(text[i]);
    };
    auto put32 = [&bytes](std::size_t at, std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            bytes[at + std::size_t(i)] = std::byte((v >> (8 * i)) & 0xFF);
    };
    auto put16 = [&bytes](std::size_t at, std::uint16_t v) {
        bytes[at] = std::byte(v & 0xFF);
        bytes[at + 1] = std::byte(v >> 8);
    };
    const std::uint16_t align = std::uint16_t(channels * (bitsPerSample / 8));
    put(0, "RIFF");
    put32(4, std::uint32_t(bytes.size() - 8));
    put(8, "WAVEfmt ");
    put32(16, 16);
    put16(20, 1);
    put16(22, std::uint16_t(channels));
    put32(24, std::uint32_t(sampleRate));
    put32(28, std::uint32_t(sampleRate) * align);
    put16(32, align);
    put16(34, std::uint16_t(bitsPerSample));
    put(36, "data");
    put32(40, std::uint32_t(bytes.size() - 44));
    bytes.resize(totalSize);
    return bytes;
}

QImage shownImage(const gw::ui::PictureBox* box) {
    const QPixmap pm = box->pixmap();
    return pm.isNull() ? QImage() : pm.toImage().convertToFormat(QImage::Format_RGB32);
}

QImage fileImage(const std::filesystem::path& file) {
    QImage image(QString::fromStdString(file.string()));
    return image.isNull() ? image : image.convertToFormat(QImage::Format_RGB32);
}

int rowOf(const QListWidget* list, const QString& text) {
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->text() == text)
            return i;
    return -1;
}

std::function<void(frmfiles&)> thenClose(std::function<void(frmfiles&)> step) {
    return [step = std::move(step)](frmfiles& f) {
        step(f);
        if (f.isVisible())
            f.Command2->click();
    };
}

} // namespace gw::uitest
