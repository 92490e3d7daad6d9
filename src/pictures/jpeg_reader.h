#pragma once
// Reader of JPEG pictures through libjpeg(-turbo): baseline and progressive, grey, YCbCr and
// Adobe CMYK; pixels come out as 8-bit sRGB (through the embedded colour profile, if any),
// opaque, upright as the EXIF orientation says, and read at a reduced scale when the size
// needed is smaller.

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
    bool arithmetic = false; ///< arithmetic-coded rather than Huffman-coded
    bool baseline = false;   ///< the plain kind: sequential, Huffman-coded, 8 bits
    int orientation = 1;     ///< EXIF's Orientation, 1 to 8
    bool profile = false;    ///< an ICC profile is embedded
};

/// The header of a JPEG. Throws Failure err::InvalidPicture naming `shown` when it is no JPEG that
/// can be read or its size is outside `limits`.
JpegHeader parseJpegHeader(std::span<const std::byte> bytes, const std::string& shown,
                           const PictureLimits& limits = {});

/// libjpeg's own memory for one picture: a baseline picture needs a few rows of it, a
/// progressive one all its coefficients (a 16384 x 16384 one up to 1.5 GiB).
inline constexpr long kJpegLibraryMemory = 160L * 1024 * 1024;

/// Decodes the whole JPEG. A file that ends early or whose data is damaged is refused (Failure
/// err::InvalidPicture naming `shown`), not shown half grey; a file too short to hold the size its
/// header claims is refused before any pixels are allocated, and so is a progressive one whose
/// coefficients need more than `libraryMemory` bytes (the editor's programs always use the
/// default; only a test sets it smaller).
Picture decodeJpeg(std::span<const std::byte> bytes, const std::string& shown,
                   const PictureLimits& limits = {}, long libraryMemory = kJpegLibraryMemory);

} // namespace gw
