// The scaler: averages in linear light, keeps transparent pixels from tinting their
// neighbours, and places a kept-aspect picture centred with the free area transparent.

#include "picture_fixtures.h"
#include "pictures/picture_scaler.h"

#include <gtest/gtest.h>

namespace gw::test {
namespace {

// Appends the same four bytes once per pixel, so the list must hold exactly red, green, blue and
// alpha; any other count would put rgba out of step with the offsets that at() gives.
Picture filled(int w, int h, std::initializer_list<std::uint8_t> rgba) {
    Picture p;
    p.width = w;
    p.height = h;
    for (int i = 0; i < w * h; ++i)
        p.rgba.insert(p.rgba.end(), rgba);
    return p;
}

// Widens the four bytes to int, so a failed comparison prints plain numbers instead of characters.
std::vector<int> pixel(const Picture& p, int x, int y) {
    const std::uint8_t* c = &p.rgba[p.at(x, y)];
    return {c[0], c[1], c[2], c[3]};
}

TEST(PictureScaler, ABlackAndWhiteCheckerShrinksToHalfTheLightNotHalfTheNumber) {
    Picture checker = filled(64, 64, {0, 0, 0, 255});
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            if ((x + y) % 2)
                for (int k = 0; k < 3; ++k)
                    checker.rgba[checker.at(x, y) + k] = 255;
    // Each 8 x 8 block that becomes one pixel holds 32 black and 32 white pixels, so every result
    // has the same half light.
    const Picture small = scalePicture(checker, 8, 8, Fit::Stretch);
    // 50 % light is sRGB 188; an average of the numbers would give 128.
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            ASSERT_EQ(pixel(small, x, y), (std::vector<int>{188, 188, 188, 255}));
}

TEST(PictureScaler, TransparentPixelsDoNotTintTheirNeighbours) {
    // Left half opaque red, right half transparent green.
    Picture p = filled(4, 4, {0, 255, 0, 0});
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 2; ++x)
            for (int k = 0; k < 4; ++k)
                p.rgba[p.at(x, y) + k] = k == 0 || k == 3 ? 255 : 0;
    // Eight of the sixteen pixels are opaque, so alpha is 255 * 8 / 16 = 127.5, rounded to 128.
    // Colour has to be weighted by alpha: a plain mean would let the invisible green in.
    const Picture one = scalePicture(p, 1, 1, Fit::Stretch);
    EXPECT_EQ(pixel(one, 0, 0), (std::vector<int>{255, 0, 0, 128}));
}

// Holds only if the weights for each output pixel sum to one and the way into linear light and
// back returns the same byte. The steps of 17 and 13 sample 16 rows and 20 columns.
TEST(PictureScaler, EnlargingAPlainColourKeepsItExactly) {
    const Picture p = filled(3, 5, {12, 200, 77, 255});
    const Picture big = scalePicture(p, 256, 256, Fit::Stretch);
    for (int y = 0; y < 256; y += 17)
        for (int x = 0; x < 256; x += 13)
            ASSERT_EQ(pixel(big, x, y), (std::vector<int>{12, 200, 77, 255}));
}

// The expected area follows from the longer side filling 256. For 300 x 200 the height is 200 *
// 256 / 300 = 170.67, rounded to 171; the free 85 rows are halved to 42 above, so the picture ends
// at 42 + 171 = 213.
struct FitCase {
    int w, h;          // source
    int left, top;     // where the picture starts in 256 x 256
    int right, bottom; // where it ends (exclusive)
};

class KeepAspect : public ::testing::TestWithParam<FitCase> {};

TEST_P(KeepAspect, CentresThePictureAndLeavesTheRestTransparent) {
    const FitCase c = GetParam();
    const Picture out = scalePicture(filled(c.w, c.h, {40, 50, 60, 255}), 256, 256, Fit::Keep);
    ASSERT_EQ(out.width, 256);
    ASSERT_EQ(out.height, 256);
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x) {
            const bool inside = x >= c.left && x < c.right && y >= c.top && y < c.bottom;
            // Alpha must be exactly 0 or 255, so a soft edge around the placed picture fails too.
            ASSERT_EQ(pixel(out, x, y)[3], inside ? 255 : 0) << x << "," << y;
        }
}

INSTANTIATE_TEST_SUITE_P(Shapes, KeepAspect,
                         ::testing::Values(FitCase{300, 200, 0, 42, 256, 213}, // wide
                                           FitCase{64, 512, 112, 0, 144, 256}, // tall
                                           FitCase{10, 10, 0, 0, 256, 256}));  // square

// Comparing the whole of rgba includes the colours stored under alpha 0, which averaging weighted
// by alpha could not bring back.
TEST(PictureScaler, ThePictureOfTheSlotsSizeComesBackAsItIs) {
    const Picture p = patternPicture(256, 256, true);
    EXPECT_EQ(scalePicture(p, 256, 256, Fit::Keep).rgba, p.rgba);
}

} // namespace
} // namespace gw::test
