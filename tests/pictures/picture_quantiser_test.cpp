// The quantiser: the transparent colour at entry 0 and nowhere else, transparency decided at
// half alpha, never more colours than allowed, and few colours kept exactly.

#include "picture_fixtures.h"
#include "pictures/picture_quantiser.h"
#include "platform/failure.h"

#include <gtest/gtest.h>

namespace gw::test {
namespace {

struct QuantCase {
    int colours;
    bool dither;
};

class Quantise : public ::testing::TestWithParam<QuantCase> {};

TEST_P(Quantise, EntryZeroIsTheTransparentColourAndOnlyTransparentPixelsUseIt) {
    const QuantCase c = GetParam();
    Picture p = patternPicture(96, 64, true);
    // Alpha just below and at one half, and an opaque pixel of the transparent colour.
    p.rgba[p.at(80, 40) + 3] = 127;
    p.rgba[p.at(81, 40) + 3] = 128;
    const Rgb8 t{255, 0, 255};
    for (int k = 0; k < 3; ++k)
        p.rgba[p.at(82, 40) + k] = k == 1 ? 0 : 255;
    const IndexedPicture q = quantisePicture(p, {t, c.colours, 8, c.dither});
    ASSERT_EQ(q.palette.size(), 256u);
    EXPECT_EQ(q.palette[0], t);
    EXPECT_LE(q.coloursUsed(), c.colours);
    for (std::size_t e = 1; e < q.palette.size(); ++e)
        ASSERT_FALSE(q.palette[e] == t) << e;
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) {
            const std::uint8_t* s = &p.rgba[p.at(x, y)];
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
    const IndexedPicture q = quantisePicture(pictureOf(in), {{255, 0, 255}, 16, 4, true});
    ASSERT_EQ(q.palette.size(), 16u);
    for (std::size_t i = 0; i < in.indices.size(); ++i)
        ASSERT_EQ(q.palette[q.indices[i]], in.palette[in.indices[i]]) << i;
}

TEST(QuantiseExactly, AColourNextToTheTransparentOneStaysVisible) {
    // Opaque magenta-ish pixels in a two-colour picture must not take entry 0.
    Picture p;
    p.width = 2;
    p.height = 1;
    p.rgba = {254, 0, 255, 255, 0, 0, 0, 255};
    const IndexedPicture q = quantisePicture(p, {{255, 0, 255}, 4, 8, false});
    EXPECT_NE(q.indices[0], 0);
    EXPECT_NE(q.indices[1], 0);
}

TEST(QuantiseRefusals, OptionsOutOfRange) {
    const Picture p = patternPicture(8, 8, false);
    EXPECT_THROW(quantisePicture(p, {{0, 0, 0}, 1, 8, true}), Failure);
    EXPECT_THROW(quantisePicture(p, {{0, 0, 0}, 17, 4, true}), Failure);
    EXPECT_THROW(quantisePicture(p, {{0, 0, 0}, 4, 3, true}), Failure);
}

} // namespace
} // namespace gw::test
