// The paint template: cells at their documented places, each in its own colour and numbered,
// the slot's transparent area in entry 0, in the slot's own form; the grid over the slot's
// picture; the PNG a painter opens.

#include "picture_fixtures.h"
#include "pictures/game_bitmap.h"
#include "pictures/paint_template.h"
#include "pictures/picture_conversion.h"
#include "pictures/png_reader.h"
#include "pictures/png_writer.h"
#include "platform/failure.h"
#include "test_support.h"

#include <gtest/gtest.h>
#include <set>
#include <tuple>

namespace gw::test {
namespace {

constexpr Rgb8 kMagenta{255, 0, 255};

std::uint8_t at(const IndexedPicture& p, int x, int y) {
    return p.indices[static_cast<std::size_t>(y) * p.width + x];
}

// The one entry a cell's inside has away from its lines and its number.
std::uint8_t cellFill(const IndexedPicture& p, const TemplateCell& c) {
    return at(p, c.x + c.width - 2, c.y + c.height - 2);
}

TEST(PaintTemplate, CellsLieAtTheirDocumentedPlaces) {
    struct Case {
        int width, height, number, x, y, w, h;
    };
    const Case cases[] = {
        {256, 256, 0, 0, 0, 32, 32},   {256, 256, 7, 224, 0, 32, 32},
        {256, 256, 8, 0, 32, 32, 32},  {256, 256, 63, 224, 224, 32, 32},
        {64, 1024, 3, 32, 32, 32, 32}, {256, 2048, 511, 224, 2016, 32, 32},
        {70, 40, 2, 64, 0, 6, 32},     {70, 40, 5, 64, 32, 6, 8},
    };
    for (const Case& c : cases) {
        const TemplateCell cell = templateCell(c.width, c.height, c.number);
        EXPECT_EQ(std::tie(cell.x, cell.y, cell.width, cell.height), std::tie(c.x, c.y, c.w, c.h))
            << c.width << "x" << c.height << " cell " << c.number;
    }
    EXPECT_EQ(templateColumns(256) * templateRows(256), 64);
    EXPECT_EQ(failureOf([] { (void)templateCell(256, 256, 64); }).number(), err::InvalidArgument);
    EXPECT_EQ(failureOf([] { (void)templateCell(256, 256, -1); }).number(), err::InvalidArgument);
}

TEST(PaintTemplate, ACarTemplateIsInTheSlotFormWithACellColourEach) {
    const IndexedPicture t = paintTemplate(carSlotFormat(), kMagenta, nullptr);
    EXPECT_TRUE(slotTakesAsIs(encodeGameBitmap(t), carSlotFormat()));
    EXPECT_EQ(t.palette[0], kMagenta);
    std::set<std::tuple<int, int, int>> colours;
    for (int k = 0; k < 64; ++k) {
        const TemplateCell c = templateCell(256, 256, k);
        const std::uint8_t fill = cellFill(t, c);
        EXPECT_EQ(fill, kTemplateFirstCellEntry + k) << "cell " << k;
        const Rgb8 colour = t.palette[fill];
        EXPECT_NE(colour, kMagenta);
        colours.insert({colour.r, colour.g, colour.b});
        // The grid line on the cell's top and left edges.
        EXPECT_EQ(at(t, c.x, c.y + c.height / 2), kTemplateLineEntry) << k;
        EXPECT_EQ(at(t, c.x + c.width / 2, c.y), kTemplateLineEntry) << k;
    }
    EXPECT_EQ(colours.size(), 64u) << "two cells share a colour";
    // No pixel is transparent when the slot's picture was not given.
    EXPECT_EQ(std::count(t.indices.begin(), t.indices.end(), 0), 0);
}

// The digits' pixels tell the numbers apart: cell 1's shows "1" (its top left pixel of the
// glyph is blank, the middle column set), cell 8's shows "8" (a full top row).
TEST(PaintTemplate, EachCellCarriesItsNumberAtTheInset) {
    const IndexedPicture t = paintTemplate(carSlotFormat(), kMagenta, nullptr);
    const auto digitPixel = [&](int cell, int col, int row) {
        const TemplateCell c = templateCell(256, 256, cell);
        // Digits at twice their size: a glyph pixel is a 2 x 2 square.
        return at(t, c.x + kTemplateNumberInset + col * 2, c.y + kTemplateNumberInset + row * 2);
    };
    EXPECT_NE(digitPixel(1, 0, 0), kTemplateDigitEntry);
    EXPECT_EQ(digitPixel(1, 1, 0), kTemplateDigitEntry);
    for (int col = 0; col < 3; ++col)
        EXPECT_EQ(digitPixel(8, col, 0), kTemplateDigitEntry) << col;
    EXPECT_NE(digitPixel(8, 1, 1), kTemplateDigitEntry); // the hole of the 8
    // Cell 10 has two digits: "1" then "0", the second 8 pixels to the right.
    const TemplateCell ten = templateCell(256, 256, 10);
    EXPECT_EQ(at(t, ten.x + kTemplateNumberInset + 8, ten.y + kTemplateNumberInset),
              kTemplateDigitEntry);
    EXPECT_NE(at(t, ten.x + kTemplateNumberInset + 8 + 2, ten.y + kTemplateNumberInset + 2),
              kTemplateDigitEntry);
}

TEST(PaintTemplate, TheSlotTransparentAreaIsEntryZero) {
    IndexedPicture car = indexedPicture(256, 256, 8);
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x)
            car.indices[static_cast<std::size_t>(y) * 256 + x] = (x >= 200 || y < 10) ? 0 : 5;
    const IndexedPicture t = paintTemplate(carSlotFormat(), kMagenta, &car);
    for (std::size_t i = 0; i < t.indices.size(); ++i)
        ASSERT_EQ(t.indices[i] == 0, car.indices[i] == 0) << "pixel " << i;
    // What stays transparent shows the transparent colour in the painter's PNG.
    const Picture shown = opaqueRgba(t);
    EXPECT_EQ(shown.rgba[shown.at(250, 100)], 255);
    EXPECT_EQ(shown.rgba[shown.at(250, 100) + 1], 0);
    EXPECT_EQ(shown.rgba[shown.at(250, 100) + 3], 255);

    IndexedPicture small = indexedPicture(128, 128, 8);
    EXPECT_EQ(failureOf([&] { (void)paintTemplate(carSlotFormat(), kMagenta, &small); }).number(),
              err::InvalidArgument);
}

TEST(PaintTemplate, OtherDepthsAndSizesStayInTheirForm) {
    const SlotFormat forms[] = {{64, 1024, 4}, {256, 2048, 8}, {70, 40, 1}};
    for (const SlotFormat& f : forms) {
        const IndexedPicture t = paintTemplate(f, kMagenta, nullptr);
        EXPECT_TRUE(slotTakesAsIs(encodeGameBitmap(t), f)) << f.width << "x" << f.height;
        EXPECT_EQ(t.palette.size(), std::size_t{1} << f.bits);
    }
    EXPECT_EQ(failureOf([] {
                  (void)paintTemplate({0, 10, 8}, kMagenta, nullptr);
              }).number(),
              err::InvalidArgument);
    EXPECT_EQ(failureOf([] {
                  (void)paintTemplate({10, 10, 2}, kMagenta, nullptr);
              }).number(),
              err::InvalidArgument);
}

TEST(PaintTemplate, TheGridOverThePictureKeepsItsPaletteAndItsCellsInside) {
    const IndexedPicture car = indexedPicture(256, 256, 8);
    const IndexedPicture t = gridOverPicture(car);
    EXPECT_EQ(t.palette, car.palette);
    // Away from lines and numbers the picture is as it was.
    const TemplateCell c = templateCell(256, 256, 27);
    for (int y = c.y + 16; y < c.y + c.height; ++y)
        for (int x = c.x + 1; x < c.x + c.width; ++x)
            ASSERT_EQ(at(t, x, y), at(car, x, y)) << x << "," << y;
    // The lines are drawn in the entry nearest black, never the transparent entry 0.
    std::size_t darkest = 1;
    const auto dark = [&](std::size_t i) {
        const Rgb8 e = car.palette[i];
        return int(e.r) * e.r + int(e.g) * e.g + int(e.b) * e.b;
    };
    for (std::size_t i = 1; i < car.palette.size(); ++i)
        if (dark(i) < dark(darkest))
            darkest = i;
    EXPECT_EQ(at(t, c.x, c.y + 20), darkest);
    EXPECT_NE(t.indices, car.indices);
}

TEST(PngWriter, ANameGetsItsEndingOnce) {
    EXPECT_EQ(pngFileTarget("/p/t"), "/p/t.png");
    EXPECT_EQ(pngFileTarget("/p/t.png"), "/p/t.png");
    EXPECT_EQ(pngFileTarget("/p/t.PNG"), "/p/t.PNG.png");
}

TEST(PngWriter, APngReadsBackPixelForPixel) {
    const Picture p = patternPicture(37, 21, true);
    const Picture back = decodePng(encodePng(p, true), "t.png");
    EXPECT_EQ(back.rgba, p.rgba);
    const Picture opaque = decodePng(encodePng(p, false), "t.png");
    ASSERT_EQ(opaque.rgba.size(), p.rgba.size());
    for (std::size_t i = 0; i < p.rgba.size(); i += 4) {
        ASSERT_EQ(opaque.rgba[i], p.rgba[i]);
        ASSERT_EQ(opaque.rgba[i + 3], 255);
    }
    Picture bad = p;
    bad.rgba.pop_back();
    EXPECT_EQ(failureOf([&] { (void)encodePng(bad, true); }).number(), err::InvalidArgument);
}

} // namespace
} // namespace gw::test
