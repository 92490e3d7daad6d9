/*
 * Finds the orientation number in a block of EXIF data and rearranges a picture's pixels to match
 * it. The first half walks the TIFF directory inside the block, checking each offset before it
 * reads, and falls back to 1 on anything unexpected. The second half builds a new picture by
 * asking, for each output pixel, which input pixel belongs there. The two halves share no state
 * and meet only in the number from 1 to 8.
 */
#include "pictures/picture_orientation.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace gw {

int exifOrientation(std::span<const std::byte> b) {
    constexpr std::size_t kTiff = 6; // after "Exif\0\0"
    // 14 bytes are the marker and the 8-byte TIFF header, which makes the fixed reads at offsets 2
    // and 4 below stay inside the data.
    if (b.size() < kTiff + 8 || std::memcmp(b.data(), "Exif\0\0", 6) != 0)
        return 1;
    const auto byte = [&](std::size_t at) { return static_cast<std::uint32_t>(b[at]); };
    const bool little = byte(kTiff) == 'I' && byte(kTiff + 1) == 'I';
    const bool big = byte(kTiff) == 'M' && byte(kTiff + 1) == 'M';
    if (!little && !big)
        return 1;
    const std::size_t size = b.size() - kTiff; // offsets count from the TIFF header
    // Offsets are relative to the TIFF header and are not checked here, so a caller must have
    // proved the bytes exist. The bytes 01 12 give 0x0112 in big-endian order and 0x1201 in
    // little-endian.
    auto u16 = [&](std::size_t at) -> std::uint32_t {
        const std::uint32_t a = byte(kTiff + at), c = byte(kTiff + at + 1);
        return little ? a | (c << 8) : (a << 8) | c;
    };
    auto u32 = [&](std::size_t at) -> std::uint32_t {
        return little ? u16(at) | (u16(at + 2) << 16) : (u16(at) << 16) | u16(at + 2);
    };
    if (u16(2) != 42)
        return 1;
    const std::uint32_t ifd = u32(4);
    // The first test must come before the subtraction, which would otherwise wrap round for an
    // offset past the end.
    if (ifd > size || size - ifd < 2)
        return 1;
    const std::uint32_t entries = u16(ifd);
    for (std::uint32_t i = 0; i < entries; ++i) {
        const std::size_t at = ifd + 2 + static_cast<std::size_t>(i) * 12;
        // The entry count comes from the file, so each 12-byte entry is checked before it is read,
        // and a directory cut short ends the search.
        if (at + 12 > size)
            return 1;
        if (u16(at) != 0x0112)
            continue;
        if (u16(at + 2) != 3 || u32(at + 4) < 1) // a SHORT, held in the entry itself
            return 1;
        // A SHORT fills the first two bytes of the four-byte value field in either byte order, so
        // it is read at offset 8 and not as a 32-bit number.
        const std::uint32_t v = u16(at + 8);
        return v >= 1 && v <= 8 ? static_cast<int>(v) : 1;
    }
    return 1;
}

bool orientationTurns(int orientation) {
    return orientation >= 5 && orientation <= 8;
}

Picture orientPicture(Picture in, int orientation) {
    if (orientation < 2 || orientation > 8)
        return in;
    const int w = in.width, h = in.height;
    Picture out;
    out.width = orientationTurns(orientation) ? h : w;
    out.height = orientationTurns(orientation) ? w : h;
    // The recorded source size turns with the pixels, so both pairs of sizes keep the same sense
    // of width and height.
    out.sourceWidth = orientationTurns(orientation) ? in.sourceHeight : in.sourceWidth;
    out.sourceHeight = orientationTurns(orientation) ? in.sourceWidth : in.sourceHeight;
    out.rgba.resize(in.rgba.size());
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x) {
            int sx = x, sy = y;
            // Each case maps an output position back to the input. For 6 with a 3 x 2 input the
            // output is 2 x 3: its (0, 0) comes from (0, 1), the bottom left, and its (1, 0) from
            // (0, 0).
            switch (orientation) {
            case 2:
                sx = w - 1 - x;
                break;
            case 3:
                sx = w - 1 - x;
                sy = h - 1 - y;
                break;
            case 4:
                sy = h - 1 - y;
                break;
            case 5:
                sx = y;
                sy = x;
                break;
            case 6:
                sx = y;
                sy = h - 1 - x;
                break;
            case 7:
                sx = w - 1 - y;
                sy = h - 1 - x;
                break;
            case 8:
                sx = w - 1 - y;
                sy = x;
                break;
            }
            std::copy_n(in.rgba.data() + in.at(sx, sy), 4, out.rgba.data() + out.at(x, y));
        }
    return out;
}

} // namespace gw
