// Pictures made to cost: a size claimed by a few bytes, huge pictures that are really there,
// libjpeg's own limit, colour masks that make one colour; and `info` judging a file as the
// conversion reads it. What a picture costs is bounded by what the slot needs.

#include "allocation_probe.h"
#include "picture_fixtures.h"
#include "pictures/bmp_reader.h"
#include "pictures/jpeg_reader.h"
#include "pictures/picture_file.h"
#include "pictures/picture_info.h"
#include "pictures/picture_scaler.h"
#include "pictures/slot_picture_plan.h"
#include "platform/failure.h"
#include "platform/le_bytes.h"
#include "test_support.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <utility>

namespace gw::test {
namespace {

constexpr std::size_t kMiB = std::size_t{1} << 20;

// A run-length encoded 8-bit bitmap of side x side: the lowest 64 rows painted with colour 1
// (200, 30, 40) over their first 255 pixels, everything else skipped by the end mark.
std::vector<std::byte> rleClaim(int side) {
    std::vector<std::byte> b(14 + 40 + 1024, std::byte{0});
    le::putU8(b, 0, 'B');
    le::putU8(b, 1, 'M');
    le::putU32(b, 10, static_cast<std::uint32_t>(b.size()));
    le::putU32(b, 14, 40);
    le::putI32(b, 18, side);
    le::putI32(b, 22, side);
    le::putU16(b, 26, 1);
    le::putU16(b, 28, 8);
    le::putU32(b, 30, 1); // RLE8
    le::putU8(b, 54 + 4 + 0, 40);
    le::putU8(b, 54 + 4 + 1, 30);
    le::putU8(b, 54 + 4 + 2, 200);
    auto add = [&](unsigned a, unsigned c) {
        b.push_back(static_cast<std::byte>(a));
        b.push_back(static_cast<std::byte>(c));
    };
    for (int row = 0; row < 64; ++row) {
        add(255, 1);
        add(0, 0); // end of line
    }
    add(0, 1); // end of picture
    le::putU32(b, 2, static_cast<std::uint32_t>(b.size()));
    return b;
}

struct Costly {
    const char* name;
    std::vector<std::byte> bytes;
    int side; ///< the file's own width and height
};

TEST(BoundedCost, APictureFarLargerThanTheSlotIsReadReducedAndCostsWhatTheSlotNeeds) {
    const Picture grey = plainPicture(2048, 2048, {128, 128, 128});
    const Picture big = plainPicture(4096, 4096, {90, 160, 60});
    const Costly cases[] = {
        {"run-length bitmap claiming 16384 x 16384", rleClaim(16384), 16384},
        {"16-bit PNG", pngFileOf(grey, {.bitDepth = 16}), 2048},
        {"interlaced 16-bit PNG", pngFileOf(grey, {.bitDepth = 16, .interlaced = true}), 2048},
        {"baseline JPEG", jpegFileOf(big, {}), 4096},
        {"arithmetic-coded JPEG", jpegFileOf(big, {.arithmetic = true}), 4096},
    };
    for (const Costly& c : cases) {
        resetLargestAllocation();
        const SlotPicturePlan plan = planSlotPicture(c.bytes, c.name, carSlotFormat(), {});
        // A whole picture at 8 bits would be side * side * 4 bytes, 16 MiB and more.
        EXPECT_LT(largestAllocation(), 4 * kMiB) << c.name;
        EXPECT_EQ(plan.action, SlotAction::Convert) << c.name;
        EXPECT_EQ(plan.original.sourceWidth, c.side) << c.name;
        EXPECT_EQ(plan.original.sourceHeight, c.side) << c.name;
        EXPECT_LT(plan.original.width, c.side) << c.name;
        EXPECT_GE(plan.original.width, 256) << c.name;
        EXPECT_GE(plan.original.height, 256) << c.name;
    }
}

TEST(BoundedCost, AFineCheckerReadReducedIsTheGreyItLooksLike) {
    // One-pixel black and white squares: every block of a large factor averages to half the
    // light, sRGB 188, whichever of its pixels stand for it.
    Picture checker = plainPicture(4096, 2048, {0, 0, 0});
    for (int y = 0; y < checker.height; ++y)
        for (int x = (y % 2); x < checker.width; x += 2)
            std::fill_n(&checker.rgba[checker.at(x, y)], 3, std::uint8_t{255});
    PictureLimits need;
    need.needWidth = 64;
    need.needHeight = 32;
    for (const auto& bytes : {pngFile(checker, false), bmpDirect(checker, {})}) {
        const Picture reduced = decodePicture(bytes, "checker", need);
        ASSERT_EQ(reduced.width, 64);
        for (std::size_t i = 0; i < reduced.rgba.size(); i += 4)
            ASSERT_NEAR(reduced.rgba[i], 188, 3) << i / 4;
    }
}

TEST(BoundedCost, TheReducedPictureKeepsWhatItShows) {
    // The painted corner of the run-length claim, in the slot: its 255 x 64 pixels of 16384
    // become about 4 x 1 of 256, at the bottom left, in their colour; the rest transparent.
    const SlotPicturePlan plan = planSlotPicture(rleClaim(16384), "claim.bmp", carSlotFormat(), {});
    const IndexedPicture& q = plan.converted;
    const Rgb8 bottomLeft = q.palette[q.indices[static_cast<std::size_t>(255) * 256 + 1]];
    EXPECT_NEAR(bottomLeft.r, 200, 3);
    EXPECT_NEAR(bottomLeft.g, 30, 3);
    EXPECT_NEAR(bottomLeft.b, 40, 3);
    EXPECT_EQ(q.indices[static_cast<std::size_t>(128) * 256 + 128], 0); // skipped: transparent
    EXPECT_EQ(q.indices[static_cast<std::size_t>(255) * 256 + 64], 0);

    // A real picture reduced on its way in matches the same picture read whole and scaled.
    const Picture pattern = patternPicture(1024, 768, false);
    const auto png = pngFile(pattern, false);
    const Picture whole = decodePicture(png, "whole.png");
    ASSERT_EQ(whole.width, 1024);
    PictureLimits need;
    need.needWidth = 256;
    need.needHeight = 192;
    const Picture reduced = decodePicture(png, "reduced.png", need);
    EXPECT_EQ(reduced.width, 256);
    EXPECT_EQ(reduced.height, 192);
    EXPECT_EQ(reduced.sourceWidth, 1024);
    const Picture scaled = scalePicture(whole, 256, 192, Fit::Stretch);
    double error = 0;
    for (std::size_t i = 0; i < scaled.rgba.size(); ++i)
        error += std::abs(int(scaled.rgba[i]) - int(reduced.rgba[i]));
    EXPECT_LT(error / scaled.rgba.size(), 3.0);
}

// The JPEG with its start-of-frame mark claiming width x height.
std::vector<std::byte> jpegClaiming(std::vector<std::byte> jpg, unsigned w, unsigned h) {
    for (std::size_t i = 2; i + 9 < jpg.size(); ++i)
        if (jpg[i] == std::byte{0xff} && jpg[i + 1] == std::byte{0xc0}) {
            jpg[i + 5] = static_cast<std::byte>(h >> 8);
            jpg[i + 6] = static_cast<std::byte>(h & 0xff);
            jpg[i + 7] = static_cast<std::byte>(w >> 8);
            jpg[i + 8] = static_cast<std::byte>(w & 0xff);
            break;
        }
    return jpg;
}

TEST(HostileMessages, AJpegBeyondLibjpegsOwnLimitGetsTheEditorsWords) {
    const auto small = jpegFile(patternPicture(32, 32, false));
    for (const auto& [w, h] : {std::pair{65535u, 100u}, std::pair{100u, 65501u}}) {
        const Failure f =
            failureOf([&] { (void)decodePicture(jpegClaiming(small, w, h), "x.jpg"); });
        EXPECT_EQ(f.number(), err::InvalidPicture);
        EXPECT_NE(f.description().find("up to 16384 x 16384"), std::string::npos)
            << f.description();
        EXPECT_NE(f.description().find(sizeText(w, h)), std::string::npos) << f.description();
    }
}

// A progressive JPEG keeps all its coefficients while it is read: about 3 bytes a pixel at
// the usual chroma halving, 768 KiB for 512 x 512. With libjpeg's memory set below that the
// same decoding that takes the picture under the cap refuses it, in the editor's words.
TEST(HostileMessages, AProgressiveJpegNeedingMoreThanLibjpegsMemoryIsRefused) {
    const Picture p = patternPicture(512, 512, false);
    const auto progressive = jpegFileOf(p, {.quality = 95, .progressive = true});
    const auto baseline = jpegFileOf(p, {.quality = 95});
    constexpr long kSmall = 256L * 1024;
    constexpr long kRoomy = 2L * 1024 * 1024;

    const Failure f = failureOf([&] { (void)decodeJpeg(progressive, "prog.jpg", {}, kSmall); });
    EXPECT_EQ(f.number(), err::InvalidPicture);
    EXPECT_NE(f.description().find("prog.jpg"), std::string::npos) << f.description();
    EXPECT_NE(f.description().find("512 x 512"), std::string::npos) << f.description();
    EXPECT_NE(f.description().find("needs more memory"), std::string::npos) << f.description();
    EXPECT_NE(f.description().find("baseline JPEG or a PNG"), std::string::npos) << f.description();

    // Under the cap it is read, and so is the baseline file under the small one: the cap
    // bounds what a progressive file needs, not every picture.
    const Picture fromDefault = decodeJpeg(progressive, "prog.jpg");
    for (const auto& [bytes, cap] :
         {std::pair{&progressive, kRoomy}, std::pair{&baseline, kSmall}}) {
        const Picture got = decodeJpeg(*bytes, "ok.jpg", {}, cap);
        ASSERT_EQ(got.width, 512);
        ASSERT_EQ(got.height, 512);
        double sum = 0;
        for (std::size_t i = 0; i < p.rgba.size(); i += 4)
            for (int k = 0; k < 3; ++k)
                sum += std::abs(int(got.rgba[i + k]) - int(p.rgba[i + k]));
        EXPECT_LT(sum / double(p.rgba.size() / 4 * 3), 6.0);
    }
    EXPECT_EQ(decodeJpeg(progressive, "prog.jpg", {}, kRoomy).rgba, fromDefault.rgba);
}

TEST(HostileMessages, ColourMasksOfNoBitsOrEveryBitAreRefused) {
    const Picture p = patternPicture(8, 8, false);
    struct MaskCase {
        int bits;
        std::uint32_t r, g, b;
        const char* says;
    };
    const MaskCase cases[] = {
        {32, 0, 0, 0, "no bits"},
        {32, 0xff0000, 0, 0xff, "no bits"},
        {32, 0xffffffffu, 0xffffffffu, 0xffffffffu, "every bit"},
        {16, 0xffff, 0x03e0, 0x001f, "every bit"},
    };
    for (const MaskCase& c : cases) {
        BmpLayout layout;
        layout.bits = c.bits;
        layout.compression = 3;
        layout.masks[0] = c.r;
        layout.masks[1] = c.g;
        layout.masks[2] = c.b;
        const Failure f = failureOf([&] { (void)decodePicture(bmpDirect(p, layout), "m.bmp"); });
        EXPECT_EQ(f.number(), err::InvalidPicture) << c.r << " " << c.g << " " << c.b;
        EXPECT_NE(f.description().find(c.says), std::string::npos) << f.description();
    }
    // Usual masks still read.
    BmpLayout ok;
    ok.bits = 16;
    ok.compression = 3;
    ok.masks[0] = 0xf800;
    ok.masks[1] = 0x07e0;
    ok.masks[2] = 0x001f;
    EXPECT_EQ(decodePicture(bmpDirect(p, ok), "565.bmp").width, 8);
}

std::vector<std::byte> pngClaimingNoData(int side) {
    std::vector<std::byte> b = pngFile(patternPicture(8, 8, false), false);
    // IHDR's size, and its checksum mended.
    for (int k = 0; k < 2; ++k)
        for (int i = 0; i < 4; ++i)
            b[16 + 4 * k + i] = static_cast<std::byte>(static_cast<unsigned>(side) >> (24 - 8 * i));
    std::uint32_t c = 0xffffffffu;
    for (std::size_t i = 12; i < 29; ++i) {
        c ^= static_cast<std::uint8_t>(b[i]);
        for (int k = 0; k < 8; ++k)
            c = (c >> 1) ^ (0xedb88320u & (0u - (c & 1u)));
    }
    c = ~c;
    for (int i = 0; i < 4; ++i)
        b[29 + i] = static_cast<std::byte>(c >> (24 - 8 * i));
    return b;
}

TEST(InfoAgreesWithConvert, WhatConvertRefusesInfoRefusesToo) {
    TempDir dir;
    const auto png = pngFile(patternPicture(200, 150, false), false);
    const auto jpg = jpegFile(patternPicture(200, 150, false));
    const Costly cases[] = {
        {"cut.png", {png.begin(), png.begin() + png.size() * 2 / 3}, 200},
        {"cut.jpg", {jpg.begin(), jpg.begin() + jpg.size() * 2 / 3}, 200},
        {"claim.png", pngClaimingNoData(16384), 16384},
    };
    for (const Costly& c : cases) {
        writeBytes(dir / c.name, c.bytes);
        const FileRef file = hostFile(dir / c.name);
        const Failure convert =
            failureOf([&] { (void)planSlotPicture(file, carSlotFormat(), {}); });
        const Failure info = failureOf([&] { (void)pictureInfo(file, carSlotFormat()); });
        EXPECT_EQ(convert.number(), err::InvalidPicture) << c.name;
        EXPECT_EQ(info.number(), err::InvalidPicture) << c.name << ": " << info.description();
    }
    // A whole file is still described.
    writeBytes(dir / "whole.jpg", jpg);
    const PictureInfo whole = pictureInfo(hostFile(dir / "whole.jpg"), carSlotFormat());
    EXPECT_EQ(whole.width, 200);
    EXPECT_NE(whole.kind.find("baseline"), std::string::npos) << whole.kind;
}

TEST(InfoAgreesWithConvert, AnArithmeticCodedJpegIsNotCalledBaseline) {
    TempDir dir;
    const Picture p = patternPicture(64, 48, false);
    struct KindCase {
        const char* name;
        JpegForm form;
        const char* has;
        const char* hasNot;
    };
    const KindCase cases[] = {
        {"arith.jpg", {.arithmetic = true}, "arithmetic-coded", "baseline"},
        {"arith-prog.jpg",
         {.arithmetic = true, .progressive = true},
         "arithmetic-coded",
         "baseline"},
        {"prog.jpg", {.progressive = true}, "progressive", "arithmetic"},
        {"plain.jpg", {}, "baseline", "arithmetic"},
    };
    for (const KindCase& c : cases) {
        writeBytes(dir / c.name, jpegFileOf(p, c.form));
        const PictureInfo i = pictureInfo(hostFile(dir / c.name), carSlotFormat());
        EXPECT_NE(i.kind.find(c.has), std::string::npos) << c.name << ": " << i.kind;
        EXPECT_EQ(i.kind.find(c.hasNot), std::string::npos) << c.name << ": " << i.kind;
    }
}

} // namespace
} // namespace gw::test
