// The shared bitmap reader and writer: file sizes and layout, both row orders, both depths,
// and refusal of what it cannot read.

#include "bmp_image.h"
#include "platform/failure.h"
#include "platform/le_bytes.h"
#include "test_support.h"

#include <functional>
#include <gtest/gtest.h>

namespace gw::sample {
namespace {

// Fills a picture with a repeatable pattern in which neighbouring pixels differ, so swapped rows
// or shifted columns change the result. The casts wrap values modulo 256. At 8 bits the pixel (2,
// 1) gets index 2 * 13 + 1 * 5 = 31, and palette entry 31 is {31, 224, 217}.
BmpImage pattern(int w, int h, int bits) {
    BmpImage img(w, h, bits);
    for (int i = 0; i < 256 && bits == 8; ++i)
        img.palette()[i] = {std::uint8_t(i), std::uint8_t(255 - i), std::uint8_t(i * 7)};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (bits == 8)
                img.setIndex(x, y, std::uint8_t(x * 13 + y * 5));
            else
                img.setColour(x, y,
                              {std::uint8_t(x * 9), std::uint8_t(y * 3), std::uint8_t(x ^ y)});
        }
    return img;
}

struct SizeCase {
    int w, h, bits;
    // 54 header bytes, then 1024 palette bytes at 8 bits only, then the padded rows. 3x2 at 8 bits
    // gives 1078 + 2 * 4 = 1086; at 24 bits a row of 9 bytes grows to 12, giving 78.
    std::size_t fileSize;
};

// GoogleTest finds this by argument-dependent lookup and prints a case as 3x2x24, for example,
// instead of as raw bytes.
void PrintTo(const SizeCase& c, std::ostream* os) {
    *os << c.w << "x" << c.h << "x" << c.bits;
}

class BmpSizes : public ::testing::TestWithParam<SizeCase> {};

TEST_P(BmpSizes, EncodesToTheExpectedSizeAndDecodesBackUnchanged) {
    const SizeCase c = GetParam();
    BmpImage img = pattern(c.w, c.h, c.bits);
    auto bytes = img.encode();
    EXPECT_EQ(bytes.size(), c.fileSize);
    // Offsets 2 and 28 hold the file size and the bits per pixel. Reading them directly catches an
    // error that encode and decode share, which the round trip alone would hide.
    EXPECT_EQ(le::u32(bytes, 2), c.fileSize);
    EXPECT_EQ(le::u16(bytes, 28), c.bits);
    EXPECT_EQ(BmpImage::decode(bytes, "x.bmp"), img);
}

// Rows are padded to 4 bytes; 8-bit files always carry all 256 palette entries.
INSTANTIATE_TEST_SUITE_P(Sizes, BmpSizes,
                         ::testing::Values(SizeCase{256, 256, 8, 66614}, SizeCase{1, 1, 8, 1082},
                                           SizeCase{3, 2, 8, 1086}, SizeCase{3, 2, 24, 54 + 12 * 2},
                                           SizeCase{256, 2048, 8, 1078 + 256 * 2048},
                                           SizeCase{5, 3, 24, 54 + 16 * 3}));

TEST(BmpImage, WritesRowsBottomUpWithBlueGreenRedPalette) {
    BmpImage img(4, 2, 8);
    img.palette()[7] = {10, 20, 30};
    img.setIndex(0, 0, 7); // top-left
    auto b = img.encode();
    EXPECT_EQ(le::i32(b, 22), 2); // positive height: bottom row first
    EXPECT_EQ(le::u32(b, 10), 1078u);
    // Four 8-bit pixels need no padding, so the two rows start at 1078 and 1082.
    EXPECT_EQ(le::u8(b, 1078 + 4), 7); // the top row is the second row in the file
    EXPECT_EQ(le::u8(b, 1078), 0);
    EXPECT_EQ(le::u8(b, 54 + 4 * 7), 30);
    EXPECT_EQ(le::u8(b, 54 + 4 * 7 + 1), 20);
    EXPECT_EQ(le::u8(b, 54 + 4 * 7 + 2), 10);
}

TEST(BmpImage, ReadsTopDownFilesAndShortPalettes) {
    BmpImage img = pattern(3, 2, 8);
    auto b = img.encode();
    // Turn the file into a top-down one with the same picture: negative height, rows swapped.
    le::putI32(b, 22, -2);
    // The 1078 bytes of headers and palette stay in place. Each 3-pixel row is padded to 4 bytes,
    // and with just two rows one exchange reverses the order.
    std::vector<std::byte> swapped(b.begin(), b.begin() + 1078);
    swapped.insert(swapped.end(), b.begin() + 1078 + 4, b.end());
    swapped.insert(swapped.end(), b.begin() + 1078, b.begin() + 1078 + 4);
    EXPECT_EQ(BmpImage::decode(swapped, "t.bmp"), img);

    // A file whose palette holds only 2 entries: the rest reads as black.
    BmpImage two(2, 1, 8);
    two.palette()[1] = {255, 255, 255};
    two.setIndex(1, 0, 1);
    auto full = two.encode();
    std::vector<std::byte> shortFile(full.begin(), full.begin() + 54 + 8);
    shortFile.insert(shortFile.end(), full.begin() + 1078, full.end());
    // The pixels now start at 62, so the data offset and the count of palette entries must follow.
    // The size at offset 2 still says 1082 although 66 bytes remain, and decode is expected to
    // accept that.
    le::putU32(shortFile, 10, 54 + 8);
    le::putU32(shortFile, 46, 2);
    BmpImage read = BmpImage::decode(shortFile, "s.bmp");
    EXPECT_EQ(read.colour(1, 0), (Rgb{255, 255, 255}));
    EXPECT_EQ(read.colour(0, 0), (Rgb{0, 0, 0}));
}

TEST(BmpImage, RefusesWhatIsNoReadableBitmap) {
    const auto good = pattern(4, 4, 8).encode();
    struct Damage {
        const char* what;
        std::function<void(std::vector<std::byte>&)> apply;
    };
    // Each case breaks one thing in a valid file. Compression value 1 is 8-bit run-length coding,
    // 257 entries are one more than an 8-bit index can reach, and 20 bytes end inside the 54 bytes
    // of headers.
    const std::vector<Damage> cases = {
        {"not BM", [](auto& b) { le::putU8(b, 0, 'X'); }},
        {"16 bits", [](auto& b) { le::putU16(b, 28, 16); }},
        {"run-length compressed", [](auto& b) { le::putU32(b, 30, 1); }},
        {"zero height", [](auto& b) { le::putI32(b, 22, 0); }},
        {"pixels cut short", [](auto& b) { b.resize(b.size() - 1); }},
        {"palette too large", [](auto& b) { le::putU32(b, 46, 257); }},
        {"header only", [](auto& b) { b.resize(20); }},
    };
    for (const auto& c : cases) {
        auto bytes = good;
        c.apply(bytes);
        try {
            BmpImage::decode(bytes, "bad.bmp");
            ADD_FAILURE() << c.what << " was read";
        } catch (const Failure& f) {
            EXPECT_EQ(f.number(), err::InvalidPicture) << c.what;
            EXPECT_NE(f.description().find("bad.bmp"), std::string::npos) << c.what;
        }
    }
}

TEST(BmpImage, SavesAndLoadsFilesAndNamesAMissingOne) {
    test::TempDir dir;
    BmpImage img = pattern(7, 5, 24);
    img.save(dir / "p.bmp");
    EXPECT_EQ(BmpImage::load(dir / "p.bmp"), img);
    EXPECT_EQ(test::readBytes(dir / "p.bmp"), img.encode());
    try {
        BmpImage::load(dir / "missing.bmp");
        ADD_FAILURE() << "a missing file was read";
    } catch (const Failure& f) {
        // A missing file must be told apart from one that is there but is no readable picture.
        EXPECT_EQ(f.number(), err::FileNotFound);
    }
}

TEST(BmpImage, RefusesImpossibleShapes) {
    // The constructor itself refuses these, so such a shape fails before any pixel is set.
    EXPECT_THROW(BmpImage(0, 4, 8), Failure);
    EXPECT_THROW(BmpImage(4, 4, 16), Failure);
}

} // namespace
} // namespace gw::sample
