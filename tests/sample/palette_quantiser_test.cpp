// The quantiser behind the palette tool and the generated pictures: the colour limit, the
// transparent entry, fidelity and repeatability.

#include "palette_quantiser.h"
#include "platform/failure.h"

#include <cmath>
#include <gtest/gtest.h>
#include <set>

namespace gw::sample {
namespace {

constexpr Rgb Magenta{255, 0, 255};

// A smooth 24-bit picture of 4096 colours with a magenta frame and block.
BmpImage gradientWithMagenta() {
    BmpImage img(64, 64, 24);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            // The frame covers the left and top edges only. An ordinary pixel cannot become
            // magenta by chance, because its red is at most 63 * 4 = 252.
            bool transparent = x < 2 || y < 2 || (x >= 40 && x < 50 && y >= 40 && y < 50);
            img.setColour(x, y,
                          transparent ? Magenta
                                      : Rgb{std::uint8_t(x * 4), std::uint8_t(y * 4),
                                            std::uint8_t(128 + (x - y))});
        }
    return img;
}

int distanceSquared(Rgb a, Rgb b) {
    int dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b;
    return dr * dr + dg * dg + db * db;
}

class QuantiseDepth : public ::testing::TestWithParam<int> {};

TEST_P(QuantiseDepth, KeepsTheLimitAndGivesTheTransparentColourEntryZero) {
    const int depth = GetParam();
    const BmpImage src = gradientWithMagenta();
    const BmpImage out = quantise(src, 1 << depth, Magenta);
    // The loops below address 64 x 64 pixels by index, so a wrong depth or size has to end the
    // test here.
    ASSERT_EQ(out.bitsPerPixel(), 8);
    ASSERT_EQ(out.width(), 64);
    ASSERT_EQ(out.height(), 64);
    EXPECT_EQ(out.palette()[0], Magenta);
    std::set<int> used;
    std::set<Rgb> colours;
    long long error = 0;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            used.insert(out.index(x, y));
            colours.insert(out.colour(x, y));
            bool transparent = src.colour(x, y) == Magenta;
            // Checked both ways: a transparent pixel must get entry 0, and no other pixel may.
            EXPECT_EQ(out.index(x, y) == 0, transparent) << x << "," << y;
            error += distanceSquared(src.colour(x, y), out.colour(x, y));
        }
    EXPECT_LE(static_cast<int>(used.size()), 1 << depth);
    EXPECT_LE(static_cast<int>(colours.size()), 1 << depth);
    // With the limit reached, the picture still resembles its source: the mean error per
    // pixel stays below what a fixed grid of that many colours gives (a cube side of
    // 256 / cbrt(colours), error per channel about side / 3.5).
    double side = 256.0 / std::cbrt(double(1 << depth));
    // At depth 6 there are 64 colours, so side is 256 / 4 = 64 and the bound is 3 * (64 / 3.5)^2,
    // about 1003. Transparent pixels count in the mean too, though they add no error when entry 0
    // is magenta.
    EXPECT_LT(double(error) / (64 * 64), 3 * (side / 3.5) * (side / 3.5)) << "depth " << depth;
    // An upper limit alone would accept a picture squeezed into very few entries; at depth 4 at
    // least 8 of the 16 must appear.
    EXPECT_GE(static_cast<int>(used.size()), (1 << depth) / 2) << "the colours were not used";
}

INSTANTIATE_TEST_SUITE_P(Depths, QuantiseDepth, ::testing::Values(4, 5, 6, 7, 8));

// Five colours fit within 16 entries, so nothing has to be merged and any change of colour is an
// error.
TEST(Quantise, KeepsFewColoursExactly) {
    BmpImage src(10, 3, 24);
    const std::vector<Rgb> colours = {
        {1, 2, 3}, {200, 10, 10}, {10, 200, 10}, {0, 0, 0}, {255, 255, 255}};
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 10; ++x)
            src.setColour(x, y, colours[static_cast<std::size_t>((x + y) % 5)]);
    const BmpImage out = quantise(src, 16, std::nullopt);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 10; ++x)
            EXPECT_EQ(out.colour(x, y), src.colour(x, y));
}

TEST(Quantise, KeepsEntryZeroForATransparentColourThatIsAbsent) {
    BmpImage src(4, 4, 24);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            src.setColour(x, y, {254, 0, 255}); // one off magenta: not transparent
    // Entry 0 stays reserved even with no pixel to use it, so the near-magenta pixels must go to
    // another entry with their colour unchanged.
    const BmpImage out = quantise(src, 16, Magenta);
    EXPECT_EQ(out.palette()[0], Magenta);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) {
            EXPECT_NE(out.index(x, y), 0);
            EXPECT_EQ(out.colour(x, y), (Rgb{254, 0, 255}));
        }
}

TEST(Quantise, RepalettesAnEightBitPicture) {
    BmpImage src(16, 16, 8);
    for (int i = 0; i < 256; ++i)
        src.palette()[i] = {std::uint8_t(i), std::uint8_t(i), std::uint8_t(i)};
    // Each pixel takes its own palette entry, so all 256 entries are in use and only (0, 0) is
    // magenta.
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            src.setIndex(x, y, std::uint8_t(y * 16 + x));
    src.palette()[0] = Magenta;
    const BmpImage out = quantise(src, 16, Magenta);
    std::set<int> used;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            used.insert(out.index(x, y));
    EXPECT_EQ(out.index(0, 0), 0);
    EXPECT_LE(used.size(), 16u);
    // Grey stays grey.
    const Rgb mid = out.colour(8, 8);
    EXPECT_EQ(mid.r, mid.g);
    // Pixel (8, 8) has index 8 * 16 + 8 = 136. With entry 0 reserved, 15 entries remain for 255
    // greys, about 17 greys each, so a tolerance of 16 leaves room for uneven groups.
    EXPECT_NEAR(mid.r, 136, 16);
}

TEST(Quantise, GivesTheSameResultEveryTime) {
    const BmpImage src = gradientWithMagenta();
    EXPECT_EQ(quantise(src, 64, Magenta), quantise(src, 64, Magenta));
}

TEST(Quantise, RefusesALimitOutsideTwoTo256) {
    const BmpImage src = gradientWithMagenta();
    // 1 and 257 are the nearest values outside the range; the depth 8 case above passes the upper
    // bound 256 itself.
    EXPECT_THROW(quantise(src, 1, std::nullopt), Failure);
    EXPECT_THROW(quantise(src, 257, std::nullopt), Failure);
}

} // namespace
} // namespace gw::sample
