#pragma once
// Pictures made by the tests themselves, in every file kind the readers take: PNG (libpng),
// JPEG (libjpeg) and Windows bitmaps of each depth and layout (written here byte by byte).

#include "pictures/picture.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace gw::test {

/// A deterministic picture: smooth colour gradients, a checker texture and hard edges. With
/// `clearCorner`, the top left quarter has alpha 0 (and the rest alpha 255).
Picture patternPicture(int width, int height, bool clearCorner);

/// The same picture with its colours reduced to `count` (2..256) exact colours, as the
/// palette of a bitmap; also returns the indices.
struct Indexed {
    int width = 0, height = 0;
    std::vector<Rgb8> palette;
    std::vector<std::uint8_t> indices;
};
Indexed indexedPattern(int width, int height, int count);
/// That picture at `bits` (1, 4 or 8) bits as the game's palette picture.
IndexedPicture indexedPicture(int width, int height, int bits);

std::vector<std::byte> pngFile(const Picture& picture, bool withAlpha);
std::vector<std::byte> jpegFile(const Picture& picture, int quality = 90);

struct BmpLayout {
    int bits = 24;
    std::uint32_t compression = 0; ///< 0, 1 (RLE8), 2 (RLE4), 3 (bit fields)
    bool topDown = false;
    std::uint32_t headerSize = 40;         ///< 12, 40 or 124
    std::uint32_t masks[4] = {0, 0, 0, 0}; ///< for bit fields; alpha only with 124
};

/// A bitmap of a palette picture: 1, 4 or 8 bits, uncompressed or run-length encoded.
std::vector<std::byte> bmpIndexed(const Indexed& picture, const BmpLayout& layout);
/// A bitmap of a direct-colour picture: 16 (5-5-5, or the masks), 24 or 32 bits (alpha in
/// the top byte, or the masks).
std::vector<std::byte> bmpDirect(const Picture& picture, const BmpLayout& layout);

/// The picture as an indexed one would show it (opaque).
Picture pictureOf(const Indexed& picture);

} // namespace gw::test
