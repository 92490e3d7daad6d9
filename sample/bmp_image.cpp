/*
 * Converts between a bitmap file's bytes and a picture in memory whose rows run top first, without
 * padding, and whose 24-bit pixels are r, g, b. Loading reads the whole file and hands it to the
 * parser, which checks each header field before using it and then builds the picture through the
 * validating constructor. Saving goes the opposite way: the complete file image is built in memory
 * before anything is written. Both directions share one row-size rule, and both flip rows and swap
 * red with blue, because files store bottom rows first and blue before red.
 */
#include "bmp_image.h"

#include "platform/failure.h"
#include "platform/file_io.h"
#include "platform/game_file_writer.h"
#include "platform/le_bytes.h"

#include <cstdlib>

namespace gw::sample {
namespace {

constexpr std::size_t FileHeaderSize = 14;
constexpr std::size_t InfoHeaderSize = 40;
constexpr int MaxSide = 32768;

// Rounds a row up to whole 32-bit units, as bitmap files require. Five pixels of 24 bits are 120
// bits, (120 + 31) / 32 gives 4 units, so the row takes 16 bytes, of which 15 hold pixels.
std::size_t rowStride(int width, int bits) {
    return ((static_cast<std::size_t>(width) * bits + 31) / 32) * 4;
}

[[noreturn]] void notABitmap(const std::string& shown, const std::string& why) {
    throw Failure(err::InvalidPicture,
                  shown + " is not a picture this tool can read (" + why + ")");
}

} // namespace

// Depth and sides are checked before the buffers are sized, so a negative side never reaches the
// conversion to std::size_t. The widening of width comes first in the product to keep it out of
// int arithmetic: 32768 x 32768 x 3 exceeds a 32-bit int.
BmpImage::BmpImage(int width, int height, int bitsPerPixel)
    : width_(width), height_(height), bits_(bitsPerPixel) {
    if (bitsPerPixel != 8 && bitsPerPixel != 24)
        throw Failure(err::InvalidArgument, "a bitmap has 8 or 24 bits per pixel");
    if (width < 1 || height < 1 || width > MaxSide || height > MaxSide)
        throw Failure(err::InvalidArgument, "a bitmap's sides lie between 1 and 32768");
    if (bits_ == 8)
        palette_.assign(256, Rgb{});
    pixels_.assign(static_cast<std::size_t>(width) * height * (bits_ == 24 ? 3 : 1), 0);
}

Rgb BmpImage::colour(int x, int y) const {
    std::size_t at = offset(x, y);
    if (bits_ == 8)
        return palette_[pixels_[at]];
    return {pixels_[at], pixels_[at + 1], pixels_[at + 2]};
}

// Writes three consecutive bytes, so it fits only a 24-bit picture; in an 8-bit one those bytes
// would be the indexes of three neighbouring pixels. The caller keeps x and y inside the picture.
void BmpImage::setColour(int x, int y, Rgb c) {
    std::size_t at = offset(x, y);
    pixels_[at] = c.r;
    pixels_[at + 1] = c.g;
    pixels_[at + 2] = c.b;
}

// The order of the checks matters: the length test covers the fixed 54 bytes that the field reads
// below rely on, and the size test must pass before the picture is allocated.
BmpImage BmpImage::decode(std::span<const std::byte> b, const std::string& shown) {
    if (b.size() < FileHeaderSize + InfoHeaderSize || le::u8(b, 0) != 'B' || le::u8(b, 1) != 'M')
        notABitmap(shown, "no bitmap header");
    std::uint32_t dataOffset = le::u32(b, 10);
    std::uint32_t headerSize = le::u32(b, 14);
    std::int32_t width = le::i32(b, 18);
    std::int32_t rawHeight = le::i32(b, 22);
    std::uint16_t bits = le::u16(b, 28);
    std::uint32_t compression = le::u32(b, 30);
    std::uint32_t coloursUsed = le::u32(b, 46);
    if (headerSize < InfoHeaderSize || FileHeaderSize + headerSize > b.size())
        notABitmap(shown, "unknown header");
    if (bits != 8 && bits != 24)
        notABitmap(shown, std::to_string(bits) + " bits per pixel");
    if (compression != 0)
        notABitmap(shown, "compressed");
    // The lower bound also keeps std::abs away from the smallest 32-bit integer, whose absolute
    // value does not fit an int.
    if (width < 1 || width > MaxSide || rawHeight == 0 || rawHeight > MaxSide ||
        rawHeight < -MaxSide)
        notABitmap(shown, "size out of range");
    bool bottomUp = rawHeight > 0;
    int height = std::abs(rawHeight);

    BmpImage img(width, height, bits);
    if (bits == 8) {
        // Zero in this field means the full palette. With a smaller count, say 16, entries 16 to
        // 255 stay black from the constructor, so every pixel index still finds an entry.
        std::size_t count = coloursUsed == 0 ? 256 : coloursUsed;
        if (count > 256)
            notABitmap(shown, "palette too large");
        // The palette follows the header at its declared size, so later headers longer than 40
        // bytes are skipped correctly.
        std::size_t at = FileHeaderSize + headerSize;
        if (at + 4 * count > b.size())
            notABitmap(shown, "palette cut short");
        for (std::size_t i = 0; i < count; ++i, at += 4)
            img.palette_[i] = {le::u8(b, at + 2), le::u8(b, at + 1), le::u8(b, at)};
    }
    std::size_t stride = rowStride(width, bits);
    std::size_t rowBytes = static_cast<std::size_t>(width) * (bits / 8);
    // The last row may lack its padding: a 24-bit picture of 5 x 2 needs 16 + 15 = 31 bytes, not
    // 32. The offset is compared first so that the subtraction cannot wrap around.
    if (dataOffset > b.size() || (b.size() - dataOffset) < stride * (height - 1) + rowBytes)
        notABitmap(shown, "pixels cut short");
    for (int y = 0; y < height; ++y) {
        // In a bottom-up file of 4 rows, picture row 0 comes from file row 3.
        int fileRow = bottomUp ? height - 1 - y : y;
        std::size_t src = dataOffset + stride * fileRow;
        std::uint8_t* dst = img.pixels_.data() + rowBytes * y;
        if (bits == 8) {
            for (std::size_t x = 0; x < rowBytes; ++x)
                dst[x] = le::u8(b, src + x);
        } else {
            // Files keep blue, green, red.
            for (int x = 0; x < width; ++x) {
                dst[3 * x] = le::u8(b, src + 3 * x + 2);
                dst[3 * x + 1] = le::u8(b, src + 3 * x + 1);
                dst[3 * x + 2] = le::u8(b, src + 3 * x);
            }
        }
    }
    return img;
}

BmpImage BmpImage::load(const std::filesystem::path& file) {
    auto bytes = readWholeFile(hostFile(file));
    return decode(bytes, file.string());
}

std::vector<std::byte> BmpImage::encode() const {
    std::size_t paletteBytes = bits_ == 8 ? 1024 : 0;
    std::size_t stride = rowStride(width_, bits_);
    std::size_t dataOffset = FileHeaderSize + InfoHeaderSize + paletteBytes;
    std::size_t total = dataOffset + stride * height_;
    // The zero fill supplies what is not written below: row padding, reserved fields, the
    // compression field and the fourth byte of each palette entry.
    std::vector<std::byte> out(total, std::byte{0});
    std::span<std::byte> b(out);
    le::putU8(b, 0, 'B');
    le::putU8(b, 1, 'M');
    le::putU32(b, 2, static_cast<std::uint32_t>(total));
    le::putU32(b, 10, static_cast<std::uint32_t>(dataOffset));
    le::putU32(b, 14, InfoHeaderSize);
    le::putI32(b, 18, width_);
    le::putI32(b, 22, height_);
    le::putU16(b, 26, 1);
    le::putU16(b, 28, static_cast<std::uint16_t>(bits_));
    le::putU32(b, 34, static_cast<std::uint32_t>(stride * height_));
    le::putI32(b, 38, 2835); // 72 dots per inch
    le::putI32(b, 42, 2835);
    if (bits_ == 8) {
        le::putU32(b, 46, 256);
        for (std::size_t i = 0; i < 256; ++i) {
            // The palette is open to callers through palette(), which may have shortened it;
            // absent entries are written black so that the table always has 256.
            Rgb c = i < palette_.size() ? palette_[i] : Rgb{};
            std::size_t at = FileHeaderSize + InfoHeaderSize + 4 * i;
            le::putU8(b, at, c.b);
            le::putU8(b, at + 1, c.g);
            le::putU8(b, at + 2, c.r);
        }
    }
    std::size_t rowBytes = static_cast<std::size_t>(width_) * (bits_ / 8);
    for (int y = 0; y < height_; ++y) {
        std::size_t dst = dataOffset + stride * (height_ - 1 - y);
        const std::uint8_t* src = pixels_.data() + rowBytes * y;
        if (bits_ == 8) {
            for (std::size_t x = 0; x < rowBytes; ++x)
                le::putU8(b, dst + x, src[x]);
        } else {
            for (int x = 0; x < width_; ++x) {
                le::putU8(b, dst + 3 * x, src[3 * x + 2]);
                le::putU8(b, dst + 3 * x + 1, src[3 * x + 1]);
                le::putU8(b, dst + 3 * x + 2, src[3 * x]);
            }
        }
    }
    return out;
}

// Encoding comes first, so if it throws, the file on disk has not been touched.
void BmpImage::save(const std::filesystem::path& file) const {
    auto bytes = encode();
    writeWholeFile(hostFile(file), bytes);
}

} // namespace gw::sample
