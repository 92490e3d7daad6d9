#pragma once
// Reader of PNG pictures through libpng: every colour type and depth, interlaced or not,
// with transparency; colours brought to sRGB through the embedded profile (iCCP) or the
// gamma and chromaticities (gAMA, cHRM), and taken as sRGB without them at any depth.
// Pixels come out as 8-bit RGBA, row by row reduced when the size needed is smaller.

#include "pictures/picture.h"

#include <cstddef>
#include <span>
#include <string>

namespace gw {

/// True when the bytes start with the PNG signature.
bool looksLikePng(std::span<const std::byte> bytes);

/// Width, height, bits per sample, and what the file's colour type holds.
struct PngHeader {
    int width = 0;
    int height = 0;
    int bitDepth = 0;
    bool colour = false;  ///< not grey
    bool palette = false; ///< palette-based
    bool alpha = false;   ///< an alpha channel or a transparency chunk
    bool profile = false; ///< an embedded colour profile (iCCP)
};

/// The header of a PNG. Throws Failure err::InvalidPicture naming `shown` when it is no PNG, its
/// header is damaged, or its size is outside `limits`.
PngHeader parsePngHeader(std::span<const std::byte> bytes, const std::string& shown,
                         const PictureLimits& limits = {});

/// Decodes the whole PNG. Throws Failure err::InvalidPicture naming `shown` for a damaged or
/// cut-short file, or one whose size is outside `limits`; a file whose compressed pixels are too
/// few to hold the size its header claims is refused before the pixels are allocated.
Picture decodePng(std::span<const std::byte> bytes, const std::string& shown,
                  const PictureLimits& limits = {});

} // namespace gw
