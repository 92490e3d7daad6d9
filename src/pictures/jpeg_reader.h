#pragma once
// Reader of JPEG pictures through libjpeg(-turbo): baseline and progressive, grey, YCbCr and
// Adobe CMYK; pixels come out as 8-bit RGBA, opaque.

#include "pictures/picture.h"

#include <cstddef>
#include <span>
#include <string>

namespace gw {

/// True when the bytes start with a JPEG start-of-image mark.
bool looksLikeJpeg(std::span<const std::byte> bytes);

struct JpegHeader {
    int width = 0;
    int height = 0;
    int components = 0;
    bool progressive = false;
};

/// The header of a JPEG. Throws Failure 481 naming `shown` when it is no JPEG that can be
/// read or its size is outside `limits`.
JpegHeader parseJpegHeader(std::span<const std::byte> bytes, const std::string& shown,
                           const PictureLimits& limits = {});

/// Decodes the whole JPEG. A file that ends early or whose data is damaged is refused
/// (Failure 481 naming `shown`), not shown half grey; a file too short to hold the size its
/// header claims is refused before any pixels are allocated.
Picture decodeJpeg(std::span<const std::byte> bytes, const std::string& shown,
                   const PictureLimits& limits = {});

} // namespace gw
