#pragma once
// A picture as the readers give it and the scaler and quantiser take it: 8-bit red, green,
// blue and straight (not premultiplied) alpha per pixel, top row first.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace gw {

/// The largest side a picture may have; larger ones are refused before their pixels are read.
inline constexpr int kMaxPictureSide = 16384;

struct Rgb8 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    bool operator==(const Rgb8&) const = default;
};

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba; ///< width * height * 4 bytes: r, g, b, a
    /// The size the file holds (upright), which a reader asked for less may have reduced; 0
    /// when the picture was not read from a file.
    int sourceWidth = 0;
    int sourceHeight = 0;

    std::size_t at(int x, int y) const {
        return (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                static_cast<std::size_t>(x)) *
               4;
    }
};

/// What the readers accept: a side above maxSide (or a picture with no pixels) is refused.
/// With a size needed, a reader may give a larger picture reduced by a whole factor, as long
/// as both of its sides stay at least that size, so that what it costs is bounded by what the
/// caller needs and not by what the file claims.
struct PictureLimits {
    int maxSide = kMaxPictureSide;
    int needWidth = 0;  ///< 0: the picture at its own size
    int needHeight = 0; ///< 0: the picture at its own size
};

/// A picture whose pixels are palette indices, as the game keeps its textures.
struct IndexedPicture {
    int width = 0;
    int height = 0;
    int bits = 8;                      ///< bits per pixel of the file: 1, 4 or 8
    std::vector<Rgb8> palette;         ///< 2^bits entries; entry 0 is the transparent colour
    std::vector<std::uint8_t> indices; ///< width * height, top row first

    /// How many different palette entries the pixels use.
    int coloursUsed() const;
};

/// Refuses (Failure err::InvalidPicture naming `shown`) a size of no pixels or with a side above
/// the limit.
void checkPictureSize(long long width, long long height, const std::string& shown,
                      const PictureLimits& limits);

/// "300 x 200"
std::string sizeText(long long width, long long height);

} // namespace gw
