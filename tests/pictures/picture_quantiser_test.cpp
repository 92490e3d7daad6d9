// The quantiser: the transparent colour at entry 0 and nowhere else, transparency decided at
// half alpha, never more colours than allowed, and few colours kept exactly.

#include "picture_fixtures.h"
#include "pictures/picture_conversion.h"
#include "pictures/picture_quantiser.h"
#include "platform/failure.h"
#include "test_support.h"

#include <gtest/gtest.h>

namespace gw::test {
namespace {

// The limit includes the transparent entry 0, so a limit of 2 leaves one entry for the opaque
// pixels.
struct QuantCase {
    int colours;
    bool dither;
};

class Quantise : public ::testing::TestWithParam<QuantCase> {};

TEST_P(Quantise, EntryZeroIsTheTransparentColourAndOnlyTransparentPixelsUseIt) {
    const QuantCase c = GetParam();
    // Only x below 48 and y below 32 start with alpha 0, so the three pixels altered in row 40
    // begin opaque and each tests one rule by itself.
    Picture p = patternPicture(96, 64, true);
    // Alpha just below and at one half, and an opaque pixel of the transparent colour.
    p.rgba[p.at(80, 40) + 3] = 127;
    p.rgba[p.at(81, 40) + 3] = 128;
    const Rgb8 t{255, 0, 255};
    for (int k = 0; k < 3; ++k)
        p.rgba[p.at(82, 40) + k] = k == 1 ? 0 : 255;
    // The depth of 8 bits fixes the palette at 256 entries, whatever the colour limit is.
    const IndexedPicture q = quantisePicture(p, {t, c.colours, 8, c.dither});
    ASSERT_EQ(q.palette.size(), 256u);
    EXPECT_EQ(q.palette[0], t);
    EXPECT_LE(q.coloursUsed(), c.colours);
    // The unused entries are searched too: the transparent colour may stand at entry 0 alone.
    for (std::size_t e = 1; e < q.palette.size(); ++e)
        ASSERT_FALSE(q.palette[e] == t) << e;
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) {
            const std::uint8_t* s = &p.rgba[p.at(x, y)];
            // This works out the expected answer from the source pixel alone. Alpha 127 is clear
            // and 128 is not, while the pixel at (82, 40) is clear by its colour although its
            // alpha is 255. The comparison below runs both ways, so dithering may not push an
            // opaque pixel onto entry 0 either.
            const bool clear = s[3] < 128 || (s[0] == 255 && s[1] == 0 && s[2] == 255);
            ASSERT_EQ(q.indices[static_cast<std::size_t>(y) * p.width + x] == 0, clear)
                << x << "," << y;
        }
}

INSTANTIATE_TEST_SUITE_P(Limits, Quantise,
                         ::testing::Values(QuantCase{2, true}, QuantCase{16, true},
                                           QuantCase{16, false}, QuantCase{64, true},
                                           QuantCase{256, false}));

TEST(QuantiseExactly, APictureWithFewEnoughColoursKeepsThemExactly) {
    const Indexed in = indexedPattern(40, 30, 15);
    // The 15 colours and the transparent entry exactly fill the 16 entries of 4 bits. Dithering is
    // on, yet it must change nothing when every colour has its own entry.
    const IndexedPicture q = quantisePicture(pictureOf(in), {{255, 0, 255}, 16, 4, true});
    ASSERT_EQ(q.palette.size(), 16u);
    // Colours are compared through both palettes, not index against index, because the entries may
    // come out in another order.
    for (std::size_t i = 0; i < in.indices.size(); ++i)
        ASSERT_EQ(q.palette[q.indices[i]], in.palette[in.indices[i]]) << i;
}

TEST(QuantiseExactly, AColourNextToTheTransparentOneStaysVisible) {
    // Opaque magenta-ish pixels in a two-colour picture must not take entry 0.
    Picture p;
    p.width = 2;
    p.height = 1;
    p.rgba = {254, 0, 255, 255, 0, 0, 0, 255};
    // Two opaque colours and entry 0 need three entries, so the limit of 4 gives no reason to
    // merge the near-transparent pixel into another.
    const IndexedPicture q = quantisePicture(p, {{255, 0, 255}, 4, 8, false});
    EXPECT_NE(q.indices[0], 0);
    EXPECT_NE(q.indices[1], 0);
}

// A car-sized picture of exactly `count` opaque colours, each a block of pixels, far from the
// transparent colour.
Picture colourCount(int count) {
    Picture p = plainPicture(256, 256, {0, 0, 0});
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x) {
            // Pixels are numbered row by row and cut into `count` nearly equal runs. With 17
            // colours the last pixel gives 65535 * 17 / 65536 = 16, so i stays below `count`.
            const int i = (y * 256 + x) * count / (256 * 256);
            std::uint8_t* px = &p.rgba[p.at(x, y)];
            // Up to 256 colours, red alone tells them apart. With 257, i = 0 and i = 1 both get
            // red 0, and green (0 and 97) separates them. The max avoids a division by zero when
            // `count` is 1.
            px[0] = static_cast<std::uint8_t>(i * 255 / std::max(1, count - 1));
            px[1] = static_cast<std::uint8_t>((i * 97) % 200);
            // Blue stays below 128, which keeps every colour well away from a transparent colour
            // of blue 255.
            px[2] = static_cast<std::uint8_t>((i * 37) % 128);
        }
    return p;
}

TEST(QuantiseAtTheEdge, TwoToTheDepthColoursNeverPutAnOpaquePixelAtEntryZero) {
    for (const int depth : {4, 8})
        for (const int count : {(1 << depth) - 1, 1 << depth, (1 << depth) + 1}) {
            const Picture p = colourCount(count);
            ConversionOptions o;
            o.depth = depth;
            o.dither = false;
            const IndexedPicture q = convertPicture(p, carSlotFormat(), o);
            EXPECT_LE(q.coloursUsed(), 1 << depth) << depth << " bits, " << count;
            for (std::size_t i = 0; i < q.indices.size(); ++i) {
                ASSERT_NE(q.indices[i], 0) << depth << " bits, " << count << " colours, at " << i;
                ASSERT_LT(q.indices[i], 1 << depth) << depth << " bits, " << count << " colours";
            }
            for (std::size_t e = 1; e < q.palette.size(); ++e)
                ASSERT_FALSE(q.palette[e] == o.transparent) << e;
        }
}

TEST(QuantiseAtTheEdge, AnEntryThePaletteMakesOfTheTransparentColourIsMovedOffIt) {
    // Shades within 1 of the transparent colour average to exactly it: the one opaque entry
    // the library makes of them must not read as transparent in the game.
    const Rgb8 t{255, 0, 255};
    Picture p = plainPicture(30, 30, {0, 0, 0});
    const Rgb8 shades[] = {{254, 0, 255}, {255, 1, 255}, {255, 0, 254},
                           {254, 1, 254}, {255, 1, 254}, {254, 0, 254}};
    // The step is one pixel of four bytes, so i / 4 is the pixel number and each of the six shades
    // covers 150 of the 900 pixels. Alpha stays 255.
    for (std::size_t i = 0; i < p.rgba.size(); i += 4) {
        const Rgb8 c = shades[(i / 4) % std::size(shades)];
        p.rgba[i] = c.r, p.rgba[i + 1] = c.g, p.rgba[i + 2] = c.b;
    }
    for (const bool dither : {false, true}) {
        const IndexedPicture q = quantisePicture(p, {t, 2, 8, dither});
        EXPECT_EQ(q.palette[0], t);
        for (std::size_t i = 0; i < q.indices.size(); ++i)
            ASSERT_EQ(q.indices[i], 1) << i;
        EXPECT_FALSE(q.palette[1] == t);
        // The entry has to leave the transparent colour but stay close to it: green at most 2 and
        // red at least 253.
        EXPECT_LE(std::abs(int(q.palette[1].g) - int(t.g)), 2);
        EXPECT_LE(std::abs(int(q.palette[1].r) - int(t.r)), 2);
    }
}

TEST(QuantiseRefusals, TheConversionRefusesADepthOutsideOneToEightItself) {
    const Picture p = patternPicture(16, 16, false);
    for (const int depth : {0, 9, -1}) {
        ConversionOptions o;
        o.depth = depth;
        const Failure f = failureOf([&] { (void)convertPicture(p, carSlotFormat(), o); });
        EXPECT_EQ(f.number(), err::InvalidArgument) << depth;
        // The message must quote the depth that was refused, including the sign of -1.
        EXPECT_NE(f.description().find(std::to_string(depth)), std::string::npos);
    }
}

TEST(OwnTransparentPixels, TheyAreCountedAndBecomeTransparentOrTakeTheNearestColour) {
    // A picture of the slot's size whose left half is pure transparent colour.
    const Rgb8 t{255, 0, 255};
    Picture p = patternPicture(256, 256, false);
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 128; ++x) {
            std::uint8_t* px = &p.rgba[p.at(x, y)];
            px[0] = 255, px[1] = 0, px[2] = 255;
        }
    // Written without alpha, so the left half can become transparent only through its colour.
    const auto png = pngFile(p, false);
    ConversionOptions o;
    const PicturePreview cleared = previewPictureBytes(png, "key.png", carSlotFormat(), o);
    EXPECT_EQ(cleared.transparentColourPixels, 128 * 256);
    // Index 100 * 256 + 10 is the pixel at x 10, y 100, inside the left half.
    EXPECT_EQ(cleared.converted.indices[100 * 256 + 10], 0);

    o.keepTransparentColourPixels = true;
    const PicturePreview kept = previewPictureBytes(png, "key.png", carSlotFormat(), o);
    // The count describes the source picture, so it remains 128 * 256 = 32768 when those pixels
    // are kept visible.
    EXPECT_EQ(kept.transparentColourPixels, 128 * 256);
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 128; ++x) {
            const std::uint8_t i = kept.converted.indices[static_cast<std::size_t>(y) * 256 + x];
            ASSERT_NE(i, 0) << x << "," << y;
            const Rgb8 c = kept.converted.palette[i];
            // The three channel differences are added up, so the substitute colour may be off by 2
            // in total, not by 2 in each channel.
            ASSERT_LE(std::abs(c.r - t.r) + std::abs(c.g - t.g) + std::abs(c.b - t.b), 2)
                << x << "," << y;
        }
    // A picture without any has none counted.
    EXPECT_EQ(previewPictureBytes(pngFile(patternPicture(64, 64, true), true), "p.png",
                                  carSlotFormat(), {})
                  .transparentColourPixels,
              0);
}

TEST(QuantiseRefusals, OptionsOutOfRange) {
    const Picture p = patternPicture(8, 8, false);
    EXPECT_THROW(quantisePicture(p, {{0, 0, 0}, 1, 8, true}), Failure);
    EXPECT_THROW(quantisePicture(p, {{0, 0, 0}, 17, 4, true}), Failure);
    // Four colours would fit in the 8 entries of 3 bits, so it is the depth itself that is refused
    // here. The line above fails because 17 exceeds the 16 entries of 4 bits.
    EXPECT_THROW(quantisePicture(p, {{0, 0, 0}, 4, 3, true}), Failure);
}

} // namespace
} // namespace gw::test
