#pragma once
// The game's own picture form and what a slot takes: an uncompressed, bottom-up Windows
// bitmap with a 40-byte header and a full palette. A car slot takes 8 bits at 256 x 256
// (66614 bytes); a track or sky slot takes the size and depth of the picture it holds now.

#include "pictures/picture.h"
#include "platform/file_io.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace gw {

struct SlotFormat {
    int width = 256;
    int height = 256;
    int bits = 8; ///< 1, 4 or 8
};

/// 256 x 256, 8 bits.
SlotFormat carSlotFormat();

/// The format of the picture a track or sky slot holds now (as the tool extracted it). Throws
/// Failure err::FileNotFound/err::PathNotFound naming the file when it is missing,
/// err::InvalidPicture when it is no palette bitmap.
SlotFormat slotFormatOf(const FileRef& slotPicture);

/// The length of a game bitmap of that format: 66614 for a car.
std::uint64_t gameBitmapLength(const SlotFormat& format);

/// True when the bytes are already a game bitmap of exactly that format, so they can be put
/// into the slot as they are. Never throws.
bool slotTakesAsIs(std::span<const std::byte> bytes, const SlotFormat& format);

/// The file's bytes of a game bitmap: header, 2^bits palette entries, bottom-up rows padded to 4
/// bytes. Throws Failure err::InvalidArgument for a picture whose bits are not 1, 4 or 8, whose
/// palette is larger than 2^bits, or whose pixels do not match its size.
std::vector<std::byte> encodeGameBitmap(const IndexedPicture& picture);

/// Writes encodeGameBitmap(picture) over `target` through the game-file writer, so it is
/// never half written. Throws Failure naming the target when it cannot be written.
void writeGameBitmap(const IndexedPicture& picture, const FileRef& target);

} // namespace gw
