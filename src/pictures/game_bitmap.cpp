/*
 * Defines the one bitmap layout used for game slots and writes pictures in it: 54 header bytes, a
 * full palette, then uncompressed rows from the bottom up. A slot's size and depth come from the
 * picture already in it, or are fixed for cars. The length, the as-is test and the encoder share
 * the same size helpers, so what the encoder writes has exactly the length the test asks for.
 */
#include "pictures/game_bitmap.h"

#include "pictures/bmp_reader.h"
#include "pictures/picture_file.h"
#include "platform/failure.h"
#include "platform/game_file_writer.h"
#include "platform/le_bytes.h"

namespace gw {
namespace {

constexpr std::size_t kHeaders = 14 + 40;

std::uint64_t stride(int width, int bits) {
    return ((static_cast<std::uint64_t>(width) * bits + 31) / 32) * 4;
}

// Room for all 2^bits entries of four bytes, however few colours a picture uses: 4 << 8 = 1024
// bytes at 8 bits.
std::uint64_t paletteBytes(int bits) {
    return 4ull << bits;
}

} // namespace

SlotFormat carSlotFormat() {
    return {256, 256, 8};
}

SlotFormat slotFormatOf(const FileRef& slotPicture) {
    const std::vector<std::byte> bytes = readPictureBytes(slotPicture);
    BmpHeader h;
    try {
        h = parseBmpHeader(bytes, slotPicture.shown);
    } catch (const Failure& f) {
        throw Failure(err::InvalidPicture,
                      "The slot's picture cannot be read, so the size it takes is not known: " +
                          f.description());
    }
    if (h.bits != 1 && h.bits != 4 && h.bits != 8)
        throw Failure(err::InvalidPicture, "The slot's picture " + slotPicture.shown + " has " +
                                               std::to_string(h.bits) +
                                               " bits per pixel, not a palette the game keeps");
    return {h.width, h.height, h.bits};
}

std::uint64_t gameBitmapLength(const SlotFormat& f) {
    // A car picture of 256 by 256 at 8 bits takes 54 + 1024 + 256 * 256 = 66614 bytes.
    return kHeaders + paletteBytes(f.bits) + stride(f.width, f.bits) * f.height;
}

bool slotTakesAsIs(std::span<const std::byte> b, const SlotFormat& f) {
    if (b.size() != gameBitmapLength(f))
        return false;
    // A Failure from the parser becomes the answer false and does not reach the caller.
    try {
        const BmpHeader h = parseBmpHeader(b, "");
        // A declared colour count of 0 passes too, because the parser has already turned it into
        // the full 2^bits.
        return h.headerSize == 40 && h.compression == 0 && !h.topDown && h.bits == f.bits &&
               h.width == f.width && h.height == f.height && h.paletteEntries == (1u << f.bits) &&
               h.dataOffset == kHeaders + paletteBytes(f.bits);
    } catch (const Failure&) {
        return false;
    }
}

std::vector<std::byte> encodeGameBitmap(const IndexedPicture& p) {
    if (p.bits != 1 && p.bits != 4 && p.bits != 8)
        throw Failure(err::InvalidArgument, "a game bitmap has 1, 4 or 8 bits per pixel");
    if (p.width < 1 || p.height < 1 || p.palette.size() > (1u << p.bits) ||
        p.indices.size() != static_cast<std::size_t>(p.width) * p.height)
        throw Failure(err::InvalidArgument, "the picture does not match its size or depth");
    const SlotFormat f{p.width, p.height, p.bits};
    const std::uint64_t total = gameBitmapLength(f);
    const std::size_t dataOffset = kHeaders + static_cast<std::size_t>(paletteBytes(p.bits));
    const std::size_t rowBytes = static_cast<std::size_t>(stride(p.width, p.bits));
    // The zero fill matters: pixels are OR-ed into it, and row padding, unused palette entries and
    // header fields not set below keep their zeros.
    std::vector<std::byte> out(static_cast<std::size_t>(total), std::byte{0});
    std::span<std::byte> b(out);
    le::putU8(b, 0, 'B');
    le::putU8(b, 1, 'M');
    le::putU32(b, 2, static_cast<std::uint32_t>(total));
    le::putU32(b, 10, static_cast<std::uint32_t>(dataOffset));
    le::putU32(b, 14, 40);
    le::putI32(b, 18, p.width);
    // The positive height marks the rows as bottom-up, so it must agree with the row order in the
    // pixel loop.
    le::putI32(b, 22, p.height);
    le::putU16(b, 26, 1);
    le::putU16(b, 28, static_cast<std::uint16_t>(p.bits));
    le::putU32(b, 34, static_cast<std::uint32_t>(rowBytes * p.height));
    le::putI32(b, 38, 2835); // 72 dots per inch
    le::putI32(b, 42, 2835);
    le::putU32(b, 46, 1u << p.bits);
    for (std::size_t i = 0; i < p.palette.size(); ++i) {
        const std::size_t at = kHeaders + 4 * i;
        le::putU8(b, at, p.palette[i].b);
        le::putU8(b, at + 1, p.palette[i].g);
        le::putU8(b, at + 2, p.palette[i].r);
    }
    const unsigned mask = (1u << p.bits) - 1;
    for (int y = 0; y < p.height; ++y) {
        const std::size_t row = dataOffset + rowBytes * static_cast<std::size_t>(p.height - 1 - y);
        for (int x = 0; x < p.width; ++x) {
            const unsigned index = p.indices[static_cast<std::size_t>(y) * p.width + x];
            // Checked against the colours supplied, not the depth: with 10 colours at 4 bits,
            // index 12 is refused. An empty palette skips the check, and the mask below then cuts
            // the index to the depth.
            if (index >= p.palette.size() && !p.palette.empty())
                throw Failure(err::InvalidArgument, "a pixel names a colour past the palette");
            const std::size_t bit = static_cast<std::size_t>(x) * p.bits;
            // At 1 bit, x = 10 falls in byte 1 with shift 8 - 1 - 2 = 5, leftmost pixel highest.
            const unsigned shift = 8 - p.bits - static_cast<unsigned>(bit % 8);
            auto& byte = out[row + bit / 8];
            byte |= static_cast<std::byte>((index & mask) << shift);
        }
    }
    return out;
}

void writeGameBitmap(const IndexedPicture& picture, const FileRef& target) {
    // Encoding ends before the write begins, so a refused picture leaves the target untouched.
    const std::vector<std::byte> bytes = encodeGameBitmap(picture);
    writeWholeFile(target, bytes);
}

} // namespace gw
