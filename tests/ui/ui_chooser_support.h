#pragma once
// Fixtures the chooser and car tab tests build themselves: bitmaps of a given size and depth
// with a recognisable pattern, wave files with chosen header fields, and the picture a box
// shows, for comparison with a file.

#include "tests/ui/ui_fixture.h"
#include "ui/picture_box.h"

#include <QImage>
#include <QListWidget>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <vector>

namespace gw::uitest {

/// A width x height bitmap file of 8 or 24 bits whose pixels follow `seed`.
std::vector<std::byte> bitmapBytes(int width, int height, int bitsPerPixel, int seed);

/// A wave file of `totalSize` bytes whose canonical header gives these fields.
std::vector<std::byte> waveBytes(std::int32_t sampleRate, std::int16_t bitsPerSample,
                                 std::int16_t channels, std::size_t totalSize);

/// The picture a box shows, in one pixel format (null when it shows none).
QImage shownImage(const gw::ui::PictureBox& box);

/// The picture of a file, in the same format (null when it is none).
QImage fileImage(const std::filesystem::path& file);

/// The row of a list whose text is `text`, -1 when there is none.
int rowOf(const QListWidget& list, const QString& text);

} // namespace gw::uitest
