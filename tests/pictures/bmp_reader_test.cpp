// The bitmap reader: every depth and layout decodes to the pixels written, and every kind
// of damage is refused with a message naming the file, before memory for the claimed size
// is taken.

#include "allocation_probe.h"
#include "picture_fixtures.h"
#include "pictures/bmp_reader.h"
#include "pictures/picture_file.h"
#include "platform/failure.h"
#include "platform/le_bytes.h"

#include <gtest/gtest.h>

namespace gw::test {
namespace {

// One depth and layout. The test copies bits over layout.bits, so an empty layout is enough for
// the plain cases.
struct DecodeCase {
    const char* name;
    int bits;
    BmpLayout layout;
};

// Odd widths, so every row has padding; palettes as full as the depth allows.
class BmpIndexedDecode : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(BmpIndexedDecode, GivesThePixelsWritten) {
    const DecodeCase& c = GetParam();
    BmpLayout l = c.layout;
    l.bits = c.bits;
    // The palette has 1 << bits entries: 2, 16 or 256. At width 37 the unpacked rows take 5, 19 or
    // 37 bytes and are padded to 8, 20 or 40, so a reader that forgets the padding slants the
    // picture.
    const Indexed in = indexedPattern(37, 9, 1 << c.bits);
    const Picture got = decodeBmp(bmpIndexed(in, l), "p.bmp");
    const Picture want = pictureOf(in);
    ASSERT_EQ(got.width, 37);
    ASSERT_EQ(got.height, 9);
    EXPECT_EQ(got.rgba, want.rgba);
}

// The layout fields are, in order, bits, compression, top row first, header size and masks.
// Compression 1 makes bmpIndexed write RLE8 runs and 2 writes RLE4 runs; header size 12 gives the
// core header with its three-byte palette entries.
INSTANTIATE_TEST_SUITE_P(Layouts, BmpIndexedDecode,
                         ::testing::Values(DecodeCase{"bits1", 1, {}}, DecodeCase{"bits4", 4, {}},
                                           DecodeCase{"bits8", 8, {}},
                                           DecodeCase{"bits8TopDown", 8, {8, 0, true}},
                                           DecodeCase{"bits4TopDown", 4, {4, 0, true}},
                                           DecodeCase{"bits8CoreHeader", 8, {8, 0, false, 12}},
                                           DecodeCase{"rle8", 8, {8, 1}},
                                           DecodeCase{"rle4", 4, {4, 2}}),
                         [](const auto& info) { return std::string(info.param.name); });

// A row of 37 pixels takes 111 bytes and is padded to 112. The decoded picture must have the top
// row first whichever order the file uses, so both are compared with the same input.
TEST(BmpDirectDecode, TwentyFourBitsBothRowOrders) {
    const Picture in = patternPicture(37, 9, false);
    for (bool topDown : {false, true}) {
        BmpLayout l;
        l.bits = 24;
        l.topDown = topDown;
        EXPECT_EQ(decodeBmp(bmpDirect(in, l), "p.bmp").rgba, in.rgba) << topDown;
    }
}

TEST(BmpDirectDecode, ThirtyTwoBitsKeepAlphaUnlessNoPixelSetsIt) {
    const Picture in = patternPicture(20, 10, true);
    BmpLayout l;
    l.bits = 32;
    // The pattern has alpha 0 in its top left quarter and 255 elsewhere. This comparison also
    // requires the colours under the transparent pixels to survive.
    EXPECT_EQ(decodeBmp(bmpDirect(in, l), "p.bmp").rgba, in.rgba);

    // Alpha all zero is the unused fourth byte of plain 32-bit files: the picture is opaque.
    Picture zeroAlpha = in;
    // Alpha is the fourth byte of each pixel, so the walk starts at 3 and goes by 4.
    for (std::size_t i = 3; i < zeroAlpha.rgba.size(); i += 4)
        zeroAlpha.rgba[i] = 0;
    const Picture got = decodeBmp(bmpDirect(zeroAlpha, l), "p.bmp");
    for (std::size_t i = 0; i < got.rgba.size(); i += 4) {
        ASSERT_EQ(got.rgba[i + 3], 255);
        ASSERT_EQ(got.rgba[i], in.rgba[i]);
    }
}

// Colours that 5 and 6 bits hold exactly.
Picture primaries() {
    Picture p;
    p.width = 5;
    p.height = 2;
    // The last colour has alpha 0, which gives the layout with an alpha mask something to carry.
    // The layouts without one need it raised to 255 before comparing.
    const std::uint8_t colours[5][4] = {
        {255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {255, 255, 255, 255}, {0, 0, 0, 0}};
    for (int y = 0; y < 2; ++y)
        for (const auto& c : colours)
            p.rgba.insert(p.rgba.end(), c, c + 4);
    return p;
}

TEST(BmpDirectDecode, SixteenBitsAndBitFieldMasks) {
    Picture opaque = primaries();
    // Neither 16-bit layout stores alpha, so the reader returns 255 and the expected picture must
    // hold that too.
    for (std::size_t i = 3; i < opaque.rgba.size(); i += 4)
        opaque.rgba[i] = 255;

    BmpLayout rgb555;
    rgb555.bits = 16;
    // With compression 0 bmpDirect packs five bits for each colour and writes no masks, so the
    // reader has to assume that split itself.
    EXPECT_EQ(decodeBmp(bmpDirect(opaque, rgb555), "p.bmp").rgba, opaque.rgba);

    // Compression 3 with a 40-byte header puts three masks after the header, so the pixels start
    // at 14 + 40 + 12 = 66. Green has six bits here, and reading it as five would shift red as
    // well.
    BmpLayout rgb565{16, 3, false, 40, {0xf800, 0x07e0, 0x001f, 0}};
    EXPECT_EQ(decodeBmp(bmpDirect(opaque, rgb565), "p.bmp").rgba, opaque.rgba);

    // A V5 header with an alpha mask, blue and red swapped: the masks decide, not the order.
    BmpLayout v5{32, 3, true, 124, {0x000000ff, 0x0000ff00, 0x00ff0000, 0xff000000}};
    EXPECT_EQ(decodeBmp(bmpDirect(primaries(), v5), "p.bmp").rgba, primaries().rgba);
}

TEST(BmpRle, DeltasAbsoluteRunsAndAnEarlyEndLeaveSkippedPixelsTransparent) {
    Indexed pal;
    pal.palette = {{10, 10, 10}, {200, 0, 0}, {0, 0, 200}};
    BmpLayout l;
    l.bits = 8;
    l.compression = 1;
    std::vector<std::byte> b = bmpIndexed({4, 3, pal.palette, std::vector<std::uint8_t>(12, 0)}, l);
    // Offset 10 holds where the pixels start, here 14 + 40 + 3 * 4 = 66. Cutting there drops the
    // runs bmpIndexed wrote, so that the stream below takes their place.
    b.resize(le::u32(b, 10)); // headers and palette only
    le::putI32(b, 18, 4);
    le::putI32(b, 22, 3);
    // The position starts at x 0 of row 2, counted from the top. Two pixels bring it to x 2, the
    // delta to x 3 of row 1, and the end of line to x 0 of row 0. The three single pixels then
    // stop at x 3, which the end mark leaves unwritten.
    const unsigned stream[] = {2, 1,             // bottom row: two of entry 1
                               0, 2, 1, 1,       // delta: one right, one up
                               1, 2,             // one of entry 2 at x 3 of the middle row
                               0, 0,             // end of line: the top row
                               0, 3, 0, 1, 2, 0, // three pixels given one by one, padded to a word
                               0, 1};            // end of the picture
    for (unsigned v : stream)
        b.push_back(static_cast<std::byte>(v));
    const Picture p = decodeBmp(b, "rle.bmp");
    // Row 0 is the top one here, so the first runs of the stream show up at y 2.
    auto px = [&](int x, int y) {
        const std::uint8_t* c = &p.rgba[p.at(x, y)];
        return std::vector<int>{c[0], c[1], c[2], c[3]};
    };
    const std::vector<int> clear{0, 0, 0, 0}, a{10, 10, 10, 255}, red{200, 0, 0, 255},
        blue{0, 0, 200, 255};
    EXPECT_EQ(px(0, 2), red);
    EXPECT_EQ(px(1, 2), red);
    // The delta jumps over this pixel and the start of the middle row. They must be transparent
    // and not take entry 0, which is the opaque grey.
    EXPECT_EQ(px(2, 2), clear);
    EXPECT_EQ(px(0, 1), clear);
    EXPECT_EQ(px(3, 1), blue);
    EXPECT_EQ(px(0, 0), a);
    EXPECT_EQ(px(1, 0), red);
    EXPECT_EQ(px(2, 0), blue);
    EXPECT_EQ(px(3, 0), clear);
}

// ---- refusals

std::vector<std::byte> valid8() {
    // The file is 14 + 40 + 1024 bytes of headers and palette and 128 of pixels, 1206 in all. The
    // refusals damage copies of it.
    BmpLayout l;
    l.bits = 8;
    return bmpIndexed(indexedPattern(16, 8, 256), l);
}

// Works on its own copy, so calls can be nested to damage two fields. The width is that of the
// field in bytes: the depth at 28 takes 2, because a four-byte write would reach into the
// compression at 30.
std::vector<std::byte> patched(std::vector<std::byte> b, std::size_t at, std::uint32_t v,
                               int width = 4) {
    if (width == 2)
        le::putU16(b, at, static_cast<std::uint16_t>(v));
    else
        le::putU32(b, at, v);
    return b;
}

// less must not exceed the size, as the unsigned subtraction would wrap to a huge length.
std::vector<std::byte> cut(std::vector<std::byte> b, std::size_t less) {
    b.resize(b.size() - less);
    return b;
}

// why is a piece of the expected message, so a file refused for another reason than the intended
// one still fails the test.
struct Refusal {
    const char* name;
    std::vector<std::byte> bytes;
    const char* why;
};

TEST(BmpRefusals, EachDamageIsRefusedNamingTheFile) {
    BmpLayout rle{8, 1};
    const std::vector<std::byte> rleFile = bmpIndexed(indexedPattern(16, 8, 256), rle);
    BmpLayout rleTop{8, 1, true};
    // Offsets 10, 14, 18, 22, 28 and 30 are the pixel start, header size, width, height, depth and
    // compression. The header cut keeps 20 bytes; the palette cut keeps 154, which ends 100 bytes
    // into the 1024 of the palette. The width of 16385 is one over the limit.
    const Refusal cases[] = {
        {"header cut", cut(valid8(), valid8().size() - 20), "ends inside its header"},
        {"unknown header", patched(valid8(), 14, 64), "no known kind"},
        {"no width", patched(valid8(), 18, 0), "0 x 8"},
        {"no height", patched(valid8(), 22, 0), "16 x 0"},
        {"too wide", patched(valid8(), 18, 16385), "16385 x 8"},
        {"two bits", patched(valid8(), 28, 2, 2), "2 bits per pixel"},
        {"JPEG inside", patched(valid8(), 30, 4), "JPEG inside"},
        {"RLE8 of 24 bits", patched(patched(valid8(), 28, 24, 2), 30, 1),
         "RLE8 compression with 24"},
        {"RLE top-down", bmpIndexed(indexedPattern(16, 8, 256), rleTop), "top row first"},
        {"palette cut", cut(valid8(), valid8().size() - 14 - 40 - 100), "inside its palette"},
        {"pixels cut", cut(valid8(), 10), "ends inside its pixels"},
        {"pixels past the end", patched(valid8(), 10, 1u << 30), "start at byte"},
        {"runs cut", cut(rleFile, 20), "end-of-picture mark"},
    };
    for (const Refusal& c : cases) {
        try {
            (void)decodeBmp(c.bytes, "C:\\paint\\car.bmp");
            // Reached only when nothing was thrown. The failure is not fatal, so the remaining
            // cases still run.
            ADD_FAILURE() << c.name << ": taken";
        } catch (const Failure& f) {
            EXPECT_EQ(f.number(), err::InvalidPicture) << c.name;
            EXPECT_NE(f.description().find("C:\\paint\\car.bmp"), std::string::npos) << c.name;
            EXPECT_NE(f.description().find(c.why), std::string::npos)
                << c.name << ": " << f.description();
        }
    }
}

TEST(BmpRefusals, AHugeClaimIsRefusedBeforeItsMemoryIsTaken) {
    BmpLayout rle{8, 1};
    for (const bool runLength : {false, true}) {
        // The runs stop before the end-of-picture mark: the file is cut short.
        std::vector<std::byte> b =
            runLength ? cut(bmpIndexed(indexedPattern(16, 8, 256), rle), 2) : valid8();
        // Only the claimed size grows; the data stays that of 16 x 8 pixels. At four bytes a
        // pixel, 16384 x 16384 would need 1 GiB, far above the 1 MiB allowed below.
        le::putI32(b, 18, kMaxPictureSide);
        le::putI32(b, 22, kMaxPictureSide);
        // Reset after the file is built, so the fixture's own requests do not count.
        resetLargestAllocation();
        EXPECT_THROW((void)decodePicture(b, "huge.bmp"), Failure) << runLength;
        EXPECT_LT(largestAllocation(), std::size_t{1} << 20) << runLength;
    }
}

TEST(BmpRefusals, TheLimitIsInclusive) {
    // 16384 pixels wide, one row: taken.
    BmpLayout l;
    l.bits = 1;
    // The other side of the limit is the 16385 case among the refusals. One bit per pixel keeps
    // the row at 2048 bytes.
    const Picture p = decodeBmp(bmpIndexed(indexedPattern(kMaxPictureSide, 1, 2), l), "wide.bmp");
    EXPECT_EQ(p.width, kMaxPictureSide);
}

} // namespace
} // namespace gw::test
