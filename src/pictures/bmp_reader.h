#pragma once
// Reader of Windows bitmaps of every kind players meet: 1, 4, 8, 16, 24 and 32 bits per
// pixel, uncompressed, run-length encoded (RLE8, RLE4) or with bit-field masks, bottom-up or
// top-down, with the core, info, V4 and V5 headers. Every field is checked against the
// file's bytes before it is used, and the pixels are allocated only once the bytes for them
// are known to be there.

#include "pictures/picture.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace gw {

/// What a bitmap's headers say, checked against the file's length.
struct BmpHeader {
    std::uint32_t headerSize = 0; ///< 12 (core), 40 (info), 52, 56, 108 (V4) or 124 (V5)
    int width = 0;
    int height = 0; ///< always positive; see topDown
    bool topDown = false;
    int bits = 0;                  ///< 1, 4, 8, 16, 24 or 32
    std::uint32_t compression = 0; ///< 0 none, 1 RLE8, 2 RLE4, 3 bit fields, 6 alpha bit fields
    std::uint32_t dataOffset = 0;  ///< where the pixels start
    std::uint32_t paletteOffset = 0;
    std::uint32_t paletteEntries = 0; ///< entries read (at most 2^bits for bits <= 8)
    std::uint32_t paletteEntrySize = 4;
    std::uint32_t declaredColours = 0;     ///< the header's colours-used field as written
    std::uint32_t masks[4] = {0, 0, 0, 0}; ///< red, green, blue, alpha for 16 and 32 bits
    bool alphaMaskGiven = false;
};

/// True when the bytes start like a Windows bitmap ("BM").
bool looksLikeBmp(std::span<const std::byte> bytes);

/// Parses and checks the headers. Throws Failure err::InvalidPicture naming `shown` when the bytes
/// are no bitmap this reader takes, are cut short, or give a size outside `limits`.
BmpHeader parseBmpHeader(std::span<const std::byte> bytes, const std::string& shown,
                         const PictureLimits& limits = {});

/// The name of a bitmap's compression for messages and the info command ("none", "RLE8", ...).
std::string bmpCompressionName(std::uint32_t compression);

/// Decodes the whole bitmap. Pixels that a run-length encoded picture skips are transparent. Throws
/// Failure err::InvalidPicture naming `shown` for a bitmap that is not readable (as parseBmpHeader,
/// and for pixel data that ends early or runs that do not fit).
Picture decodeBmp(std::span<const std::byte> bytes, const std::string& shown,
                  const PictureLimits& limits = {});

} // namespace gw
