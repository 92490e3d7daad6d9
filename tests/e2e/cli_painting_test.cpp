// gridwerk-cli picture palette and picture template on the sample installation: the files
// written read back by their formats' rules, the template's cells in their places and in the
// slot's transparent area the transparent colour; bad slots refused.

#include "cli_fixture.h"
#include "pictures/picture_conversion.h"
#include "pictures/png_reader.h"

#include <gtest/gtest.h>
#include <sstream>

namespace gw::test {
namespace fs = std::filesystem;

class CliPaintingTest : public CliTest {
  protected:
    void SetUp() override {
        CliTest::SetUp();
        ASSERT_EQ(cli({"cars", "extract"}).exitCode, 0);
    }
    IndexedPicture car(int row) const {
        const std::string name = std::string("car0") + char('0' + row) + ".bmp";
        return decodeGameBitmap(readBytes(carDir() / name), name);
    }
};

TEST_F(CliPaintingTest, TheGimpPaletteIsTheCarPicturesOwn) {
    const ChildResult r =
        cli({"picture", "palette", "--slot", "car", "3", "--format", "gpl", "car3.gpl"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const std::vector<std::string> f = fieldsOf(linesOf(r.out).at(0));
    EXPECT_EQ(f.at(2), "256 colours");
    std::istringstream in(readText(scratch() / "car3.gpl"));
    std::string line;
    std::getline(in, line);
    EXPECT_EQ(line, "GIMP Palette");
    std::vector<Rgb8> entries;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#' || line.rfind("Name:", 0) == 0 ||
            line.rfind("Columns:", 0) == 0)
            continue;
        std::istringstream e(line);
        int r8, g8, b8;
        ASSERT_TRUE(e >> r8 >> g8 >> b8) << line;
        entries.push_back({std::uint8_t(r8), std::uint8_t(g8), std::uint8_t(b8)});
    }
    EXPECT_EQ(entries, car(3).palette);
}

TEST_F(CliPaintingTest, TheInsertOptionsPaletteHasTheTransparentColourFirst) {
    const ChildResult r =
        cli({"--json", "picture", "palette", "--slot", "car", "5", "--format", "act",
             "--insert-options", "--transparent", "0,255,0", "--depth", "4", "car5.act"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(jsonOf(r)["colours"], 16);
    const std::vector<std::byte> act = readBytes(scratch() / "car5.act");
    ASSERT_EQ(act.size(), 772u);
    EXPECT_EQ(std::to_integer<int>(act[768]) << 8 | std::to_integer<int>(act[769]), 16);
    EXPECT_EQ(std::to_integer<int>(act[0]), 0);
    EXPECT_EQ(std::to_integer<int>(act[1]), 255);
    EXPECT_EQ(std::to_integer<int>(act[2]), 0);
}

TEST_F(CliPaintingTest, TheTemplateHasItsCellsInPlaceAndTheTransparentAreaMarked) {
    // The car's right quarter left transparent (entry 0), as a painted car's surround is.
    IndexedPicture slot = car(2);
    slot.palette[0] = {255, 0, 255};
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x) {
            std::uint8_t& i = slot.indices[static_cast<std::size_t>(y) * 256 + x];
            i = x >= 192 ? 0 : std::max<std::uint8_t>(i, 1);
        }
    writeBytes(carDir() / "car02.bmp", encodeGameBitmap(slot));

    const ChildResult r = cli({"picture", "template", "--slot", "car", "2", "t.png"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(fieldsOf(linesOf(r.out).at(0)).at(2), "64 cells");
    const Picture t = decodePng(readBytes(scratch() / "t.png"), "t.png");
    ASSERT_EQ(t.width, 256);
    ASSERT_EQ(t.height, 256);
    const auto colour = [&](int x, int y) {
        const std::size_t a = t.at(x, y);
        return Rgb8{t.rgba[a], t.rgba[a + 1], t.rgba[a + 2]};
    };
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x)
            if (x >= 192)
                ASSERT_EQ(colour(x, y), slot.palette[0]) << x << "," << y;
            else
                ASSERT_NE(colour(x, y), slot.palette[0]) << x << "," << y;
    // Cells 9 and 10 (second row, second and third column) each in a colour of its own, with
    // the black line along cell 9's left edge.
    EXPECT_NE(colour(32 + 28, 32 + 28), colour(64 + 28, 32 + 28));
    EXPECT_EQ(colour(32, 32 + 28), (Rgb8{0, 0, 0}));
    EXPECT_EQ(colour(32 + 28, 32 + 28), colour(32 + 20, 32 + 20));

    ASSERT_EQ(
        cli({"picture", "template", "--slot", "car", "2", "--over-picture", "g.png"}).exitCode, 0);
    const Picture g = decodePng(readBytes(scratch() / "g.png"), "g.png");
    EXPECT_EQ(g.width, 256);
    EXPECT_NE(g.rgba, t.rgba);
}

TEST_F(CliPaintingTest, BadSlotsAndMissingPicturesAreRefused) {
    EXPECT_EQ(cli({"picture", "template", "--slot", "car", "12", "t.png"}).exitCode, 2);
    EXPECT_EQ(cli({"picture", "palette", "--slot", "car", "1", "--format", "bmp", "x"}).exitCode,
              2);
    fs::remove(carDir() / "car04.bmp");
    const ChildResult r =
        cli({"picture", "palette", "--slot", "car", "4", "--format", "pal", "x.pal"});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find("car04.bmp"), std::string::npos) << r.err;
    EXPECT_FALSE(fs::exists(scratch() / "x.pal"));
}

} // namespace gw::test
