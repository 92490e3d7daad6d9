/*
 * Reads a Windows bitmap into a Picture in two stages. parseBmpHeader checks the header against
 * the file's length and works out where palette, masks and pixels lie; decodeBmp then indexes the
 * bytes on the strength of those checks, so a check loosened there must be made up for here. Plain
 * pixels have a size known in advance, but a run-length stream does not, so walkRle goes over it
 * once to check and once to draw. Both paths hand their pixels as red, green, blue and alpha to a
 * PictureReducer, which numbers rows from the top.
 */
#include "pictures/bmp_reader.h"

#include "pictures/picture_reducer.h"
#include "platform/failure.h"
#include "platform/le_bytes.h"

#include <algorithm>
#include <array>
#include <bit>
#include <vector>

namespace gw {
namespace {

constexpr std::size_t kFileHeader = 14;

enum : std::uint32_t { kRgb = 0, kRle8 = 1, kRle4 = 2, kBitFields = 3, kAlphaBitFields = 6 };

[[noreturn]] void refuse(const std::string& shown, const std::string& why) {
    throw Failure(err::InvalidPicture, shown + " is not a bitmap that can be read: " + why);
}

// Rows are padded to a multiple of 4 bytes: 5 pixels of 24 bits are 120 bits, (120 + 31) / 32 is
// 4, and the stride is 16 bytes for 15 of pixels.
std::uint64_t rowStride(int width, int bits) {
    return ((static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(bits) + 31) / 32) * 4;
}

// One channel of a bit-field mask: where it starts and how many bits it has.
struct Channel {
    std::uint32_t mask = 0;
    int shift = 0;
    std::uint64_t max = 0;

    // The mask 0x03e0 gives shift 5 and, with five bits set, max 31. The shift is done in 64 bits
    // because a mask may have all 32 bits set. An empty mask leaves max at 0, which value() must
    // not divide by.
    explicit Channel(std::uint32_t m) : mask(m) {
        if (m != 0) {
            shift = std::countr_zero(m);
            max = (std::uint64_t{1} << std::popcount(m)) - 1;
        }
    }
    std::uint8_t value(std::uint32_t pixel) const {
        if (mask == 0)
            return 0;
        // Masks with holes are read as their bits packed together.
        std::uint32_t v = (pixel & mask) >> shift;
        // The two counts differ only when the mask has holes. For mask 1011 and pixel 1010
        // (binary) they are 3 and 4, and the loop drops the unmasked bit and packs the rest into
        // 110, which is 6 of a max of 7.
        if (std::popcount(mask) != static_cast<int>(std::bit_width(mask >> shift))) {
            std::uint32_t packed = 0;
            int out = 0;
            for (std::uint32_t m = mask >> shift, p = v; m != 0; m >>= 1, p >>= 1)
                if (m & 1u)
                    packed |= (p & 1u) << out++;
            v = packed;
        }
        // Scales to 0..255, with max / 2 added to round to the nearest: 16 of 31 gives (4080 + 15)
        // / 31 = 132, and 31 of 31 gives 255.
        return static_cast<std::uint8_t>((static_cast<std::uint64_t>(v) * 255 + max / 2) / max);
    }
};

using Palette = std::array<std::array<std::uint8_t, 4>, 256>;

Palette readPalette(std::span<const std::byte> b, const BmpHeader& h) {
    Palette p{};
    for (auto& e : p)
        e = {0, 0, 0, 255}; // indices past the palette show black, as Windows shows them
    for (std::uint32_t i = 0; i < h.paletteEntries; ++i) {
        // Entries are stored blue, green, red; a fourth byte, where there is one, is skipped.
        // parseBmpHeader has already made sure that the palette lies within the file and has at
        // most 256 entries.
        const std::size_t at = h.paletteOffset + static_cast<std::size_t>(i) * h.paletteEntrySize;
        p[i] = {le::u8(b, at + 2), le::u8(b, at + 1), le::u8(b, at), 255};
    }
    return p;
}

// Walks a run-length encoded stream. With a reducer, hands it the pixels (clipped to the
// picture); without, only checks that the stream is whole. Rows are counted from the bottom.
void walkRle(std::span<const std::byte> b, const BmpHeader& h, const std::string& shown,
             PictureReducer* out, const Palette* pal) {
    const bool four = h.compression == kRle4;
    std::size_t at = h.dataOffset;
    const std::size_t end = b.size();
    // Runs may carry x far past the right edge before a line ends, hence the wide counters.
    long long x = 0, row = 0;
    auto y = [&] { return h.height - 1 - static_cast<int>(row); };
    // Tests only the run's first pixel. With no reducer it is false before anything else is looked
    // at, so the null palette of the checking pass is not touched.
    auto visible = [&] { return out && x < h.width && row < h.height && out->takesRow(y()); };
    // The subtraction is unsigned and needs at <= end. parseBmpHeader ensures that for the start,
    // and each step forward below comes after a check of its own.
    auto need = [&](std::size_t n) {
        if (end - at < n)
            refuse(shown, "its run-length encoded pixels end before the end-of-picture mark");
    };
    // Ends at the end-of-picture mark or once the rows are used up, so a stream that closes its
    // top row but lacks the mark is accepted.
    while (row < h.height) {
        need(2);
        const unsigned count = le::u8(b, at), value = le::u8(b, at + 1);
        at += 2;
        if (count > 0) {
            if (visible()) {
                // A 4-bit run alternates between its two halves, the high one first: count 3 with
                // value 0x12 draws 1, 2, 1. Equal halves need only one call.
                if (four && (value >> 4) != (value & 0x0fu)) {
                    for (unsigned i = 0; i < count; ++i)
                        out->putRun(y(), static_cast<int>(x + i), 1,
                                    (*pal)[(i & 1u) ? value & 0x0fu : value >> 4].data());
                } else {
                    out->putRun(y(), static_cast<int>(x), count,
                                (*pal)[four ? value & 0x0fu : value].data());
                }
            }
            // Advances for unseen runs too, so that both passes follow the same path through the
            // stream.
            x += count;
            continue;
        }
        if (value == 0) { // end of line
            x = 0;
            ++row;
        } else if (value == 1) { // end of picture
            return;
        } else if (value == 2) { // delta
            // The two bytes move right and up the picture; the pixels jumped over are not put.
            need(2);
            x += le::u8(b, at);
            row += le::u8(b, at + 1);
            at += 2;
        } else { // absolute run of `value` pixels, padded to a 16-bit boundary
            // A 4-bit run of 5 pixels takes 3 bytes, and the odd count means one byte of padding
            // follows.
            const std::size_t bytes = four ? (value + 1) / 2 : value;
            need(bytes);
            if (visible())
                for (unsigned i = 0; i < value; ++i) {
                    const unsigned byte = le::u8(b, at + (four ? i / 2 : i));
                    const unsigned index = four ? ((i & 1u) ? byte & 0x0fu : byte >> 4) : byte;
                    out->putRun(y(), static_cast<int>(x + i), 1, (*pal)[index].data());
                }
            x += value;
            at += bytes;
            // The padding is skipped only if it is there, so a stream cut just after the pixels
            // fails at the next read and not here.
            if ((bytes & 1u) && at < end)
                ++at;
        }
    }
}

// Whether any pixel of a 16- or 32-bit picture sets its alpha bits.
bool anyAlphaSet(std::span<const std::byte> b, const BmpHeader& h) {
    const std::uint64_t stride = rowStride(h.width, h.bits);
    for (int row = 0; row < h.height; ++row) {
        const std::size_t src = h.dataOffset + static_cast<std::size_t>(stride * row);
        for (int x = 0; x < h.width; ++x) {
            const std::uint32_t p = h.bits == 16
                                        ? le::u16(b, src + 2 * static_cast<std::size_t>(x))
                                        : le::u32(b, src + 4 * static_cast<std::size_t>(x));
            if ((p & h.masks[3]) != 0)
                return true;
        }
    }
    return false;
}

} // namespace

bool looksLikeBmp(std::span<const std::byte> b) {
    return b.size() >= 2 && le::u8(b, 0) == 'B' && le::u8(b, 1) == 'M';
}

// Also names methods that parseBmpHeader refuses, since its message quotes them; an unknown 9
// becomes "method 9".
std::string bmpCompressionName(std::uint32_t compression) {
    switch (compression) {
    case kRgb:
        return "none";
    case kRle8:
        return "RLE8";
    case kRle4:
        return "RLE4";
    case kBitFields:
        return "bit fields";
    case kAlphaBitFields:
        return "alpha bit fields";
    case 4:
        return "JPEG inside";
    case 5:
        return "PNG inside";
    default:
        return "method " + std::to_string(compression);
    }
}

BmpHeader parseBmpHeader(std::span<const std::byte> b, const std::string& shown,
                         const PictureLimits& limits) {
    if (!looksLikeBmp(b))
        refuse(shown, "it does not start with a bitmap header");
    if (b.size() < kFileHeader + 4)
        refuse(shown, "the file ends inside its header");
    BmpHeader h;
    h.dataOffset = le::u32(b, 10);
    h.headerSize = le::u32(b, 14);
    const std::uint32_t hs = h.headerSize;
    if (hs != 12 && hs != 40 && hs != 52 && hs != 56 && hs != 108 && hs != 124)
        refuse(shown, "its header of " + std::to_string(hs) + " bytes is of no known kind");
    if (b.size() < kFileHeader + hs)
        refuse(shown, "the file ends inside its header");

    long long width = 0, height = 0;
    std::uint32_t bitFieldsAfterHeader = 0;
    // The 12-byte header has 16-bit sizes, palette entries of 3 bytes and no field for compression
    // or a negative height.
    if (hs == 12) {
        width = le::u16(b, 18);
        height = le::u16(b, 20);
        h.bits = le::u16(b, 24);
        h.paletteEntrySize = 3;
    } else {
        width = le::i32(b, 18);
        const std::int32_t raw = le::i32(b, 22);
        h.topDown = raw < 0;
        // A negative height marks rows stored top first. It is widened before the sign is turned,
        // as the lowest 32-bit value has no positive counterpart.
        height = raw < 0 ? -static_cast<long long>(raw) : raw;
        h.bits = le::u16(b, 28);
        h.compression = le::u32(b, 30);
        h.declaredColours = le::u32(b, 46);
        if (h.compression == kBitFields || h.compression == kAlphaBitFields) {
            // After a 40-byte header the masks are extra bytes that push the palette back; longer
            // headers hold them inside, at the same offset, so one position serves both.
            if (hs == 40)
                bitFieldsAfterHeader = h.compression == kAlphaBitFields ? 16 : 12;
            const std::size_t at = kFileHeader + 40;
            const std::size_t masks = h.compression == kAlphaBitFields || hs >= 56 ? 4 : 3;
            if (b.size() < at + 4 * masks)
                refuse(shown, "the file ends inside its colour masks");
            for (std::size_t i = 0; i < masks; ++i)
                h.masks[i] = le::u32(b, at + 4 * i);
            h.alphaMaskGiven = masks == 4 && h.masks[3] != 0;
        } else if (hs >= 56) {
            // A V3 to V5 header names an alpha mask for uncompressed 32-bit pixels too.
            h.masks[3] = le::u32(b, kFileHeader + 52);
            h.alphaMaskGiven = h.masks[3] != 0;
        }
    }
    // Checks the wide values before they are narrowed to int, and before the row arithmetic below
    // uses them.
    checkPictureSize(width, height, shown, limits);
    h.width = static_cast<int>(width);
    h.height = static_cast<int>(height);

    const int bits = h.bits;
    if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32)
        refuse(shown, std::to_string(bits) + " bits per pixel are not a bitmap depth");
    switch (h.compression) {
    case kRgb:
        break;
    case kRle8:
    case kRle4:
        if (bits != (h.compression == kRle8 ? 8 : 4))
            refuse(shown, bmpCompressionName(h.compression) + " compression with " +
                              std::to_string(bits) + " bits per pixel");
        // walkRle counts rows from the bottom and has no other order.
        if (h.topDown)
            refuse(shown, "a run-length encoded bitmap cannot be stored top row first");
        break;
    case kBitFields:
    case kAlphaBitFields:
        if (bits != 16 && bits != 32)
            refuse(shown, "colour masks with " + std::to_string(bits) + " bits per pixel");
        for (std::uint32_t m : h.masks)
            if (bits == 16 && m > 0xffffu)
                refuse(shown, "a colour mask wider than its 16-bit pixels");
        for (int i = 0; i < 3; ++i) {
            // A mask of no bits, or of every bit, gives a picture of one colour.
            const std::uint32_t all = bits == 16 ? 0xffffu : 0xffffffffu;
            const char* name = i == 0 ? "red" : i == 1 ? "green" : "blue";
            if (h.masks[i] == 0)
                refuse(shown, std::string("its ") + name + " colour mask has no bits");
            if (h.masks[i] == all)
                refuse(shown, std::string("its ") + name + " colour mask takes every bit of " +
                                  "the pixel");
        }
        break;
    default:
        refuse(shown, "its compression (" + bmpCompressionName(h.compression) + ") is not taken");
    }
    // Uncompressed pixels of 16 and 32 bits get the standard masks, so decodeBmp reads them the
    // same way as bit fields. The 16-bit ones give each colour five bits and leave the top bit
    // unused.
    if (h.compression == kRgb && bits == 16) {
        h.masks[0] = 0x7c00;
        h.masks[1] = 0x03e0;
        h.masks[2] = 0x001f;
    } else if (h.compression == kRgb && bits == 32) {
        h.masks[0] = 0xff0000;
        h.masks[1] = 0xff00;
        h.masks[2] = 0xff;
        // Without a mask the fourth byte is alpha only if some pixel sets it (see decodeBmp).
        if (!h.alphaMaskGiven)
            h.masks[3] = 0xff000000u;
    }

    h.paletteOffset = static_cast<std::uint32_t>(kFileHeader + hs + bitFieldsAfterHeader);
    if (bits <= 8) {
        const std::uint32_t full = 1u << bits;
        // A declared count of 0 means a full palette, and one too large is cut to it: at 4 bits,
        // both 0 and 300 give 16 entries.
        h.paletteEntries =
            h.declaredColours == 0 || h.declaredColours > full ? full : h.declaredColours;
        const std::uint64_t paletteEnd =
            h.paletteOffset + static_cast<std::uint64_t>(h.paletteEntries) * h.paletteEntrySize;
        if (paletteEnd > b.size())
            refuse(shown, "the file ends inside its palette");
    }
    // The start must lie inside the file, or the unsigned subtraction below and the one in walkRle
    // would wrap.
    if (h.dataOffset < h.paletteOffset || h.dataOffset >= b.size())
        refuse(shown, "its pixels are said to start at byte " + std::to_string(h.dataOffset) +
                          " of a file of " + std::to_string(b.size()) + " bytes");
    if (h.compression != kRle8 && h.compression != kRle4) {
        // The last row may lack its padding; every other byte of the pixels must be there.
        const std::uint64_t rowBytes = (static_cast<std::uint64_t>(h.width) * bits + 7) / 8;
        // For 3 x 2 pixels of 24 bits the stride is 12 and a row holds 9 bytes of pixels, so 12 +
        // 9 = 21 bytes are needed.
        const std::uint64_t need = rowStride(h.width, bits) * (h.height - 1) + rowBytes;
        if (b.size() - h.dataOffset < need)
            refuse(shown, "the file ends inside its pixels (" + std::to_string(need) +
                              " bytes are needed, " + std::to_string(b.size() - h.dataOffset) +
                              " are there)");
    }
    return h;
}

Picture decodeBmp(std::span<const std::byte> b, const std::string& shown,
                  const PictureLimits& limits) {
    const BmpHeader h = parseBmpHeader(b, shown, limits);
    const Palette pal = h.bits <= 8 ? readPalette(b, h) : Palette{};
    const bool rle = h.compression == kRle8 || h.compression == kRle4;
    if (rle)
        walkRle(b, h, shown, nullptr, nullptr); // the whole stream is checked first

    // Run-length pictures may skip pixels: those stay transparent.
    PictureReducer reducer(h.width, h.height, reductionFactor(h.width, h.height, limits));
    if (rle) {
        // Returns from here because the code below finds rows by a fixed stride, which a
        // run-length stream does not have.
        walkRle(b, h, shown, &reducer, &pal);
        return reducer.finish();
    }

    const std::uint64_t stride = rowStride(h.width, h.bits);
    const Channel red(h.masks[0]), green(h.masks[1]), blue(h.masks[2]), alpha(h.masks[3]);
    // An alpha mask whose bytes are all zero is an unused byte, not a transparent picture.
    const bool alphaUsed = h.bits >= 16 && h.masks[3] != 0 && anyAlphaSet(b, h);
    std::vector<std::uint8_t> line(static_cast<std::size_t>(h.width) * 4);
    for (int row = 0; row < h.height; ++row) {
        // In a picture 10 high, stored row 0 is y 9, or y 0 when the file is top-down.
        const int y = h.topDown ? row : h.height - 1 - row;
        if (!reducer.takesRow(y))
            continue;
        const std::size_t src = h.dataOffset + static_cast<std::size_t>(stride * row);
        for (int x = 0; x < h.width; ++x) {
            std::uint8_t* px = line.data() + static_cast<std::size_t>(x) * 4;
            switch (h.bits) {
            case 1:
            case 4:
            case 8: {
                // Pixels fill a byte from its high bits down. At 4 bits, x = 3 starts at bit 12,
                // which is byte 1 with shift 8 - 4 - 4 = 0, the low half.
                const std::size_t bit = static_cast<std::size_t>(x) * h.bits;
                const unsigned byte = le::u8(b, src + bit / 8);
                const unsigned shift = 8 - h.bits - static_cast<unsigned>(bit % 8);
                const auto& c = pal[(byte >> shift) & ((1u << h.bits) - 1)];
                std::copy_n(c.data(), 4, px);
                break;
            }
            case 24:
                px[0] = le::u8(b, src + 3 * x + 2);
                px[1] = le::u8(b, src + 3 * x + 1);
                px[2] = le::u8(b, src + 3 * x);
                px[3] = 255;
                break;
            // Only 16 and 32 bits get here, as parseBmpHeader refuses other depths.
            default: {
                const std::uint32_t p = h.bits == 16
                                            ? le::u16(b, src + 2 * x)
                                            : le::u32(b, src + 4 * static_cast<std::size_t>(x));
                px[0] = red.value(p);
                px[1] = green.value(p);
                px[2] = blue.value(p);
                px[3] = alphaUsed ? alpha.value(p) : 255;
                break;
            }
            }
        }
        reducer.put(y, 0, 1, line.data(), h.width);
    }
    return reducer.finish();
}

} // namespace gw
