#pragma once
// Pictures made by the tests themselves, in every file kind the readers take: PNG (libpng),
// JPEG (libjpeg) and Windows bitmaps of each depth and layout (written here byte by byte).

#include "pictures/picture.h"

#include <cstddef>
#include <cstdint>
#include <span>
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

/// How a PNG is written beyond its pixels: depth (8 or 16: each sample v as v * 257), grey,
/// interlaced, and the colour chunks (none of them when left empty).
struct PngForm {
    int bitDepth = 8;
    bool alpha = false;
    bool grey = false; ///< the red samples as grey
    bool interlaced = false;
    double fileGamma = 0;            ///< gAMA when above 0 (0.45455 for 2.2)
    std::vector<double> primaries{}; ///< cHRM: white x, y, red x, y, green x, y, blue x, y
    bool srgb = false;               ///< an sRGB chunk
    std::vector<std::byte> icc{};    ///< iCCP
};
std::vector<std::byte> pngFileOf(const Picture& picture, const PngForm& form);

/// How a JPEG is written beyond its pixels.
struct JpegForm {
    int quality = 95;
    bool arithmetic = false;
    bool progressive = false;
    int orientation = 0;          ///< EXIF Orientation in an APP1 when 1 to 8
    std::vector<std::byte> icc{}; ///< APP2 ICC profile
};
std::vector<std::byte> jpegFileOf(const Picture& picture, const JpegForm& form);

/// A matrix-and-curve ICC profile: the primaries' x, y (red, green, blue), D65 white, one
/// gamma for the three channels. Adobe RGB (1998) is {0.64, 0.33, 0.21, 0.71, 0.15, 0.06}.
std::vector<std::byte> iccProfile(const std::vector<double>& primaries, double gamma);
/// lcms2's own sRGB profile, as cameras and editors embed it.
std::vector<std::byte> srgbProfile();
inline const std::vector<double> kAdobeRgbPrimaries{0.64, 0.33, 0.21, 0.71, 0.15, 0.06};

/// A picture of one colour.
Picture plainPicture(int width, int height, Rgb8 colour, std::uint8_t alpha = 255);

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
