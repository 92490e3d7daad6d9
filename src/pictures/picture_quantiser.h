#pragma once
// Reduces a picture to a palette with libimagequant: entry 0 is the transparent colour, the
// pixels use at most maxColours entries (entry 0 among them), with or without dithering.
// A picture that already has few enough colours keeps them exactly.

#include "pictures/picture.h"

namespace gw {

struct QuantiseOptions {
    Rgb8 transparent{255, 0, 255};
    int maxColours = 64; ///< 2 to 2^bits, entry 0 included
    int bits = 8;        ///< the palette has 2^bits entries (1, 4 or 8)
    bool dither = true;
    /// Opaque pixels of exactly the transparent colour take the nearest other colour instead
    /// of entry 0.
    bool keepTransparentColourPixels = false;
};

/// How many opaque pixels (alpha at least one half) have exactly the colour `transparent`.
int transparentColourPixels(const Picture& picture, const Rgb8& transparent);

/// Pixels with alpha below one half, and opaque pixels of exactly the transparent colour (unless
/// keepTransparentColourPixels), get entry 0; no other pixel does, and no other entry holds the
/// transparent colour. Throws Failure err::InvalidArgument for options out of range, a picture that
/// does not match its size, or a failure inside the library.
IndexedPicture quantisePicture(const Picture& picture, const QuantiseOptions& options);

} // namespace gw
