// Pictures read as a viewer shows them: the EXIF orientation applied (all eight values, before
// the picture is scaled into the slot), embedded colour profiles and a PNG's gamma and
// chromaticities brought to sRGB, and a PNG of 16 bits without any of them taken as sRGB.

#include "picture_fixtures.h"
#include "pictures/jpeg_reader.h"
#include "pictures/picture_conversion.h"
#include "pictures/picture_file.h"

#include <array>
#include <cstring>
#include <gtest/gtest.h>
#include <lcms2.h>
#include <zlib.h>

namespace gw::test {
namespace {

// Four quadrants of far-apart colours, so that JPEG's loss cannot mix them up.
constexpr std::array<Rgb8, 4> kCorners = {Rgb8{230, 20, 20}, Rgb8{20, 220, 20}, Rgb8{20, 20, 230},
                                          Rgb8{235, 235, 235}};
enum Corner { TL, TR, BL, BR };

Picture quadrants(int w, int h) {
    Picture p = plainPicture(w, h, {0, 0, 0});
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const Rgb8 c = kCorners[(y < h / 2 ? 0 : 2) + (x < w / 2 ? 0 : 1)];
            std::uint8_t* px = &p.rgba[p.at(x, y)];
            px[0] = c.r, px[1] = c.g, px[2] = c.b;
        }
    return p;
}

// The quadrant nearest to the pixel's colour.
int cornerOf(const Picture& p, int x, int y) {
    const std::uint8_t* px = &p.rgba[p.at(x, y)];
    int best = 0, bestDistance = 1 << 30;
    for (int i = 0; i < 4; ++i) {
        const int dr = px[0] - kCorners[i].r, dg = px[1] - kCorners[i].g,
                  db = px[2] - kCorners[i].b;
        if (const int d = dr * dr + dg * dg + db * db; d < bestDistance)
            best = i, bestDistance = d;
    }
    return best;
}

struct OrientationCase {
    int orientation;
    std::array<int, 4> shown; ///< the stored corner shown at TL, TR, BL, BR
};

TEST(ExifOrientation, EachOfTheEightValuesShowsThePictureAsAViewerDoes) {
    const OrientationCase cases[] = {
        {1, {TL, TR, BL, BR}}, {2, {TR, TL, BR, BL}}, {3, {BR, BL, TR, TL}}, {4, {BL, BR, TL, TR}},
        {5, {TL, BL, TR, BR}}, {6, {BL, TL, BR, TR}}, {7, {BR, TR, BL, TL}}, {8, {TR, BR, TL, BL}},
    };
    const Picture stored = quadrants(64, 32);
    for (const OrientationCase& c : cases) {
        const Picture shown =
            decodePicture(jpegFileOf(stored, {.orientation = c.orientation}), "phone.jpg");
        const bool turned = c.orientation >= 5;
        ASSERT_EQ(shown.width, turned ? 32 : 64) << c.orientation;
        ASSERT_EQ(shown.height, turned ? 64 : 32) << c.orientation;
        const int r = shown.width - 4, b = shown.height - 4;
        EXPECT_EQ(cornerOf(shown, 3, 3), c.shown[TL]) << c.orientation;
        EXPECT_EQ(cornerOf(shown, r, 3), c.shown[TR]) << c.orientation;
        EXPECT_EQ(cornerOf(shown, 3, b), c.shown[BL]) << c.orientation;
        EXPECT_EQ(cornerOf(shown, r, b), c.shown[BR]) << c.orientation;
    }
}

TEST(ExifOrientation, ThePictureIsTurnedBeforeItIsFittedIntoTheSlot) {
    // A wide picture a phone tagged "turn a quarter clockwise" stands in the slot: the free
    // area with its aspect kept is left and right, not above and below.
    const auto jpg = jpegFileOf(quadrants(256, 128), {.orientation = 6});
    const PicturePreview p = previewPictureBytes(jpg, "phone.jpg", carSlotFormat(), {});
    const auto index = [&](int x, int y) {
        return p.converted.indices[static_cast<std::size_t>(y) * 256 + x];
    };
    EXPECT_EQ(index(10, 128), 0);  // left of the standing picture
    EXPECT_EQ(index(245, 128), 0); // right of it
    EXPECT_NE(index(128, 5), 0);   // its top
    EXPECT_NE(index(128, 250), 0); // its bottom
    EXPECT_EQ(p.original.sourceWidth, 128);
    EXPECT_EQ(p.original.sourceHeight, 256);
}

// What lcms2 makes of an Adobe RGB colour in sRGB, as a colour-managed viewer shows it.
Rgb8 adobeInSrgb(Rgb8 c) {
    const std::vector<std::byte> icc = iccProfile(kAdobeRgbPrimaries, 2.2);
    cmsHPROFILE from = cmsOpenProfileFromMem(icc.data(), static_cast<cmsUInt32Number>(icc.size()));
    cmsHPROFILE to = cmsCreate_sRGBProfile();
    cmsHTRANSFORM t = cmsCreateTransform(from, TYPE_RGB_8, to, TYPE_RGB_8, INTENT_PERCEPTUAL, 0);
    std::uint8_t in[3] = {c.r, c.g, c.b}, out[3] = {};
    cmsDoTransform(t, in, out, 1);
    cmsDeleteTransform(t);
    cmsCloseProfile(from);
    cmsCloseProfile(to);
    return {out[0], out[1], out[2]};
}

void expectNear(const Picture& p, Rgb8 want, int within, const char* what) {
    const std::uint8_t* px = &p.rgba[p.at(p.width / 2, p.height / 2)];
    EXPECT_NEAR(px[0], want.r, within) << what;
    EXPECT_NEAR(px[1], want.g, within) << what;
    EXPECT_NEAR(px[2], want.b, within) << what;
}

TEST(ColourProfiles, AnAdobeRgbPictureIsShownInSrgbAsAColourManagedViewerShowsIt) {
    const Rgb8 stored{60, 160, 90};
    const Rgb8 want = adobeInSrgb(stored);
    // The conversion makes the green clearly stronger; a reader ignoring it would be far off.
    ASSERT_GT(std::abs(int(want.r) - int(stored.r)) + std::abs(int(want.g) - int(stored.g)), 30);
    const Picture plain = plainPicture(32, 32, stored);
    const auto icc = iccProfile(kAdobeRgbPrimaries, 2.2);
    expectNear(decodePicture(jpegFileOf(plain, {.icc = icc}), "adobe.jpg"), want, 3,
               "JPEG with APP2");
    expectNear(decodePicture(pngFileOf(plain, {.icc = icc}), "adobe.png"), want, 1,
               "PNG with iCCP");
    expectNear(decodePicture(pngFileOf(plain, {.bitDepth = 16, .icc = icc}), "adobe16.png"), want,
               1, "16-bit PNG with iCCP");
    // Without a profile the same numbers are sRGB.
    expectNear(decodePicture(jpegFileOf(plain, {}), "srgb.jpg"), stored, 3, "JPEG");
}

TEST(ColourProfiles, APngsGammaAndChromaticitiesBringItToSrgb) {
    const Rgb8 stored{60, 160, 90};
    const Picture plain = plainPicture(16, 16, stored);
    // The chromaticities of Adobe RGB with its gamma say what the profile says.
    const std::vector<double> adobe{0.3127, 0.3290, 0.64, 0.33, 0.21, 0.71, 0.15, 0.06};
    expectNear(
        decodePicture(pngFileOf(plain, {.fileGamma = 1 / 2.2, .primaries = adobe}), "chrm.png"),
        adobeInSrgb(stored), 2, "gAMA and cHRM");
    // Linear samples (gamma 1): 50 % light is sRGB 188.
    expectNear(decodePicture(pngFileOf(plainPicture(8, 8, {128, 128, 128}), {.fileGamma = 1.0}),
                             "linear.png"),
               {188, 188, 188}, 1, "gAMA 1.0");
    // An sRGB chunk, or sRGB's own gamma: the colours as they are.
    expectNear(decodePicture(pngFileOf(plain, {.srgb = true}), "srgb.png"), stored, 0,
               "sRGB chunk");
    expectNear(decodePicture(pngFileOf(plain, {.fileGamma = 0.45455}), "g22.png"), stored, 0,
               "gAMA of 2.2");
    // As painting programs write sRGB: its gamma and its primaries spelt out.
    const std::vector<double> srgb{0.3127, 0.3290, 0.64, 0.33, 0.30, 0.60, 0.15, 0.06};
    expectNear(
        decodePicture(pngFileOf(plain, {.fileGamma = 0.45455, .primaries = srgb}), "painted.png"),
        stored, 0, "gAMA and cHRM of sRGB");
}

TEST(ColourProfiles, AGreyPngsGreyProfileIsUsedUnlessAnSrgbChunkSaysOtherwise) {
    // A grey profile of linear light: grey 128 is half the light, sRGB 188.
    const cmsCIExyY white{0.3127, 0.3290, 1.0};
    cmsToneCurve* linear = cmsBuildGamma(nullptr, 1.0);
    cmsHPROFILE profile = cmsCreateGrayProfile(&white, linear);
    cmsFreeToneCurve(linear);
    cmsUInt32Number n = 0;
    cmsSaveProfileToMem(profile, nullptr, &n);
    std::vector<std::byte> icc(n);
    cmsSaveProfileToMem(profile, icc.data(), &n);
    cmsCloseProfile(profile);
    const Picture grey = plainPicture(8, 8, {128, 128, 128});
    for (const int depth : {8, 16}) {
        // libpng writes one of the two chunks; a file may carry both, and sRGB's is taken.
        std::vector<std::byte> both =
            pngFileOf(grey, {.bitDepth = depth, .grey = true, .icc = icc});
        const unsigned char chunk[] = {0, 0, 0, 1, 's', 'R', 'G', 'B', 0};
        const std::uint32_t crc = static_cast<std::uint32_t>(crc32(0, chunk + 4, 5));
        std::vector<std::byte> srgb(reinterpret_cast<const std::byte*>(chunk),
                                    reinterpret_cast<const std::byte*>(chunk) + sizeof chunk);
        for (int i = 0; i < 4; ++i)
            srgb.push_back(static_cast<std::byte>(crc >> (24 - 8 * i)));
        std::size_t idat = 8;
        while (std::memcmp(&both[idat + 4], "IDAT", 4) != 0)
            idat += 12 + (static_cast<std::size_t>(both[idat + 2]) << 8 |
                          static_cast<std::size_t>(both[idat + 3]));
        both.insert(both.begin() + static_cast<std::ptrdiff_t>(idat), srgb.begin(),
                    srgb.end()); // after the profile
        expectNear(decodePicture(both, "both.png"), {128, 128, 128}, 0,
                   "sRGB chunk beside a grey profile");
    }
}

TEST(SixteenBitPng, WithoutGammaItIsSrgbLikeAnEightBitOne) {
    const Picture grey = plainPicture(16, 16, {128, 128, 128});
    const Picture ramp = patternPicture(40, 30, true);
    struct Case {
        const char* name;
        PngForm form;
    };
    const Case cases[] = {
        {"16-bit RGB", {.bitDepth = 16}},
        {"16-bit RGBA", {.bitDepth = 16, .alpha = true}},
        {"16-bit grey", {.bitDepth = 16, .grey = true}},
        {"16-bit interlaced", {.bitDepth = 16, .interlaced = true}},
        {"16-bit with an sRGB profile", {.bitDepth = 16, .icc = srgbProfile()}},
        {"16-bit with an sRGB chunk", {.bitDepth = 16, .srgb = true}},
    };
    for (const Case& c : cases) {
        expectNear(decodePicture(pngFileOf(grey, c.form), c.name), {128, 128, 128}, 1, c.name);
        if (c.form.grey)
            continue;
        PngForm withAlpha = c.form;
        withAlpha.alpha = true;
        const Picture got = decodePicture(pngFileOf(ramp, withAlpha), c.name);
        ASSERT_EQ(got.rgba.size(), ramp.rgba.size()) << c.name;
        for (std::size_t i = 0; i < ramp.rgba.size(); ++i)
            ASSERT_NEAR(got.rgba[i], ramp.rgba[i], c.form.icc.empty() ? 0 : 2)
                << c.name << " at " << i;
    }
}

} // namespace
} // namespace gw::test
