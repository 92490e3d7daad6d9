#pragma once
// The orientation a camera records instead of turning the pixels (EXIF's Orientation tag, as
// phones write it), applied as every viewer applies it.

#include "pictures/picture.h"

#include <cstddef>
#include <span>

namespace gw {

/// The Orientation of an APP1 segment's EXIF data (starting "Exif\0\0"): 1 (upright) to 8; 1
/// when the segment is no EXIF, has no such tag, or is damaged. Never throws.
int exifOrientation(std::span<const std::byte> app1);

/// True for the orientations that swap width and height (5 to 8).
bool orientationTurns(int orientation);

/// The picture as it is shown for `orientation`: 2 mirrored, 3 turned half round, 4 upside
/// down, 5 mirrored along its diagonal, 6 turned a quarter clockwise, 7 mirrored along the
/// other diagonal, 8 turned a quarter anticlockwise; 1 and values outside 1 to 8 leave it.
Picture orientPicture(Picture picture, int orientation);

} // namespace gw
