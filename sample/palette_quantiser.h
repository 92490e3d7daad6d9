#pragma once
// Reduces a picture to 8 bits with a limited number of colours: median cut over the
// picture's colours, then each pixel takes the nearest palette colour. Deterministic: the
// same picture always gives the same palette and pixels.

#include "bmp_image.h"

#include <optional>

namespace gw::sample {

/// An 8-bit copy of `source` (8 or 24 bits) whose pixels use at most `maxColours` palette
/// entries (2..256); unused entries are black. With a `transparent` colour, entry 0 holds
/// it, exactly the pixels of that colour get index 0 (even when there are none, the entry is
/// kept for it), and all other pixels share at most maxColours - 1 other entries.
/// Throws Failure 5 for a maxColours outside 2..256.
BmpImage quantise(const BmpImage& source, int maxColours, std::optional<Rgb> transparent);

} // namespace gw::sample

namespace gw::sample {

/// `source` itself when it has 8 bits, else quantise(source, 256, no transparent colour).
BmpImage toEightBit(const BmpImage& source);

} // namespace gw::sample
