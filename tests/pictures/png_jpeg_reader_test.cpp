// The PNG and JPEG readers: pixels as written (JPEG within its loss), transparency kept, and
// a cut-short or over-large file refused naming it, before memory for its size is taken.

#include "allocation_probe.h"
#include "picture_fixtures.h"
#include "pictures/jpeg_reader.h"
#include "pictures/picture_file.h"
#include "pictures/png_reader.h"
#include "platform/failure.h"

#include <cstring>
#include <gtest/gtest.h>

namespace gw::test {
namespace {

// The CRC-32 that PNG chunks carry, computed bit by bit: the register starts with all bits set and
// is inverted at the end. Subtracting the low bit from 0 gives a mask of all ones or all zeros, so
// the polynomial is applied only when that bit is set.
std::uint32_t crc(const std::byte* p, std::size_t n) {
    std::uint32_t c = 0xffffffffu;
    for (std::size_t i = 0; i < n; ++i) {
        c ^= static_cast<std::uint8_t>(p[i]);
        for (int k = 0; k < 8; ++k)
            c = (c >> 1) ^ (0xedb88320u & (0u - (c & 1u)));
    }
    return ~c;
}

// Overwrites four bytes in place, highest first: 16384 becomes 00 00 40 00. The vector must
// already reach at + 4.
void putBe32(std::vector<std::byte>& b, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        b[at + i] = static_cast<std::byte>(v >> (24 - 8 * i));
}

// The PNG with its header claiming another size (and the header's checksum mended).
std::vector<std::byte> pngClaiming(std::vector<std::byte> b, std::uint32_t w, std::uint32_t h) {
    // Width and height follow the 8-byte signature and the chunk's 4-byte length and 4-byte type.
    // The checksum at 29 covers the type and 13 data bytes, 17 from offset 12; left stale, it
    // could get the file refused for damage instead of for its size.
    putBe32(b, 16, w);
    putBe32(b, 20, h);
    putBe32(b, 29, crc(&b[12], 17));
    return b;
}

TEST(PngReader, PixelsAndAlphaAsWritten) {
    const Picture in = patternPicture(31, 17, true);
    const Picture withAlpha = decodePicture(pngFile(in, true), "a.png");
    EXPECT_EQ(withAlpha.rgba, in.rgba);

    const Picture opaque = decodePicture(pngFile(in, false), "b.png");
    // The clear quarter comes back with alpha 255 but its colours intact, since the file was
    // written without an alpha channel.
    for (std::size_t i = 0; i < in.rgba.size(); i += 4) {
        ASSERT_EQ(opaque.rgba[i], in.rgba[i]);
        ASSERT_EQ(opaque.rgba[i + 3], 255);
    }
}

TEST(PngReader, InterlacedPicturesOfOddSizesComeOutWhole) {
    // Adam7's passes are empty for pictures narrower or lower than 8 pixels.
    for (const auto& [w, h] : {std::pair{1, 1}, std::pair{2, 3}, std::pair{7, 5}, std::pair{9, 17}})
        for (const int depth : {8, 16}) {
            // At 16 bits a sample v is stored as v * 257, so 200 becomes 51400, whose high byte is
            // 200 again. Both depths can therefore be compared exactly.
            const Picture in = patternPicture(w, h, false);
            const Picture got = decodePicture(
                pngFileOf(in, {.bitDepth = depth, .alpha = true, .interlaced = true}), "i.png");
            ASSERT_EQ(got.width, w);
            ASSERT_EQ(got.height, h);
            EXPECT_EQ(got.rgba, in.rgba) << w << " x " << h << " at " << depth << " bits";
        }
}

TEST(PngReader, HeaderTellsSizeAndAlpha) {
    const PngHeader h = parsePngHeader(pngFile(patternPicture(31, 17, true), true), "a.png");
    EXPECT_EQ(h.width, 31);
    EXPECT_EQ(h.height, 17);
    EXPECT_TRUE(h.alpha);
    EXPECT_TRUE(h.colour);
}

TEST(JpegReader, PixelsWithinTheLossOfTheCompression) {
    const Picture in = patternPicture(64, 48, false);
    const Picture got = decodePicture(jpegFile(in, 95), "c.jpg");
    ASSERT_EQ(got.width, 64);
    ASSERT_EQ(got.height, 48);
    double sum = 0;
    for (std::size_t i = 0; i < in.rgba.size(); i += 4) {
        for (int k = 0; k < 3; ++k)
            sum += std::abs(int(got.rgba[i + k]) - int(in.rgba[i + k]));
        ASSERT_EQ(got.rgba[i + 3], 255);
    }
    // The mean error is taken over 64 * 48 * 3 = 9216 colour samples; alpha is left out because it
    // would lower the mean.
    EXPECT_LT(sum / (in.rgba.size() / 4 * 3), 6.0);
}

struct Cut {
    const char* name;
    std::vector<std::byte> bytes;
};

TEST(PngJpegRefusals, CutShortDamagedOrUnknownIsRefusedNamingTheFile) {
    const Picture big = patternPicture(200, 150, false);
    const auto png = pngFile(big, false);
    const auto jpg = jpegFile(big);
    std::vector<std::byte> badCrc = png;
    // The header chunk ends at byte 33 and the next one has its length in 33 to 36 and its type in
    // 37 to 40, so this alters the last byte of that type, which the chunk's checksum covers.
    badCrc[40] ^= std::byte{0x55};
    const Cut cases[] = {
        {"png cut in its pixels", {png.begin(), png.begin() + png.size() / 2}},
        {"png cut in its header", {png.begin(), png.begin() + 20}},
        {"png damaged", badCrc},
        {"png of no pixels", pngClaiming(png, 0, 150)},
        {"png too wide", pngClaiming(png, 16385, 150)},
        {"jpeg cut in its pixels", {jpg.begin(), jpg.begin() + jpg.size() / 2}},
        {"jpeg cut in its header", {jpg.begin(), jpg.begin() + 100}},
        {"neither", {std::byte{'G'}, std::byte{'I'}, std::byte{'F'}, std::byte{'8'}}},
    };
    for (const Cut& c : cases) {
        try {
            (void)decodePicture(c.bytes, "/home/p/paint.png");
            // This records the failure without leaving the loop, so the remaining cases still run.
            ADD_FAILURE() << c.name << ": taken";
        } catch (const Failure& f) {
            EXPECT_EQ(f.number(), err::InvalidPicture) << c.name;
            EXPECT_NE(f.description().find("/home/p/paint.png"), std::string::npos)
                << c.name << ": " << f.description();
        }
    }
}

TEST(PngJpegRefusals, AHugeClaimIsRefusedBeforeItsMemoryIsTaken) {
    const Picture small = patternPicture(64, 64, false);
    std::vector<std::byte> jpg = jpegFile(small);
    // The start-of-frame mark holds height then width, big-endian.
    for (std::size_t i = 2; i + 9 < jpg.size(); ++i)
        if (jpg[i] == std::byte{0xff} && jpg[i + 1] == std::byte{0xc0}) {
            // After the two mark bytes come a two-byte length and one byte of precision, so height
            // is at i + 5 and width at i + 7. Bytes 40 00 make each 16384.
            for (std::size_t at : {i + 5, i + 7}) {
                jpg[at] = std::byte{0x40};
                jpg[at + 1] = std::byte{0x00};
            }
            break;
        }
    const std::vector<std::byte> png = pngClaiming(pngFile(small, true), 16384, 16384);
    const std::vector<std::byte>* files[] = {&png, &jpg};
    for (const std::vector<std::byte>* bytes : files) {
        // Forgets what encoding the files and decoding the previous one allocated, so the peak
        // belongs to this file alone.
        resetLargestAllocation();
        try {
            (void)decodePicture(*bytes, "huge");
            ADD_FAILURE() << "taken";
        } catch (const Failure& f) {
            // Finding both sizes in the message shows that the false claim was read and was what
            // got the file refused.
            EXPECT_NE(f.description().find("16384 x 16384"), std::string::npos) << f.description();
        }
        // The bound is 16 MiB, whereas 16384 * 16384 pixels of four bytes would take 1 GiB.
        EXPECT_LT(largestAllocation(), std::size_t{1} << 24);
    }
}

} // namespace
} // namespace gw::test
