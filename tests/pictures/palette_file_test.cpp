// Palette files as paint programs read them: each written file is parsed back here by the
// rules of its format (GIMP's header, Photoshop's table and count, JASC's header and count),
// and the palettes written are the slot picture's and the Insert Options'.

#include "picture_fixtures.h"
#include "pictures/game_bitmap.h"
#include "pictures/palette_file.h"
#include "platform/failure.h"
#include "test_support.h"

#include <gtest/gtest.h>
#include <set>
#include <sstream>
#include <tuple>

namespace gw::test {
namespace {

// The explicit length keeps zero bytes and CR in the copy, so the parsers below see what was
// written and not a text cut at the first zero.
std::string textOf(const std::vector<std::byte>& b) {
    return std::string(reinterpret_cast<const char*>(b.data()), b.size());
}

// GIMP's reader: the first line is exactly "GIMP Palette"; "Name:" and "Columns:" lines and
// lines starting with '#' are no entries; an entry is three numbers 0 to 255 and a name.
std::vector<Rgb8> parseGimp(const std::string& text, std::string& name) {
    std::istringstream in(text);
    std::string line;
    std::getline(in, line);
    // getline removes only the LF. A file with CR LF endings would leave a CR on this line and
    // fail the comparison.
    if (line != "GIMP Palette")
        throw std::runtime_error("no GIMP header: " + line);
    std::vector<Rgb8> out;
    while (std::getline(in, line)) {
        // rfind with position 0 tries only the start of the line, so this is a prefix test. The
        // name is handed back for the caller to compare.
        if (line.rfind("Name: ", 0) == 0) {
            name = line.substr(6);
            continue;
        }
        if (line.rfind("Columns:", 0) == 0 || line.empty() || line[0] == '#')
            continue;
        std::istringstream e(line);
        int r = -1, g = -1, b = -1;
        e >> r >> g >> b;
        // The range is checked on the ints, before the casts to eight bits: 256 is refused here
        // instead of wrapping to 0. What follows the three numbers is not looked at.
        if (!e || r < 0 || r > 255 || g < 0 || g > 255 || b < 0 || b > 255)
            throw std::runtime_error("bad entry: " + line);
        out.push_back({std::uint8_t(r), std::uint8_t(g), std::uint8_t(b)});
    }
    return out;
}

// JASC: "JASC-PAL", "0100", the count, then exactly that many "R G B" lines, CR LF endings.
std::vector<Rgb8> parseJasc(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t end = text.find("\r\n", at);
        // The last line needs its CR LF too. Text after the final line ending counts as an
        // unfinished line and is refused.
        if (end == std::string::npos)
            throw std::runtime_error("a line without CR LF");
        lines.push_back(text.substr(at, end - at));
        at = end + 2;
    }
    // The size is tested first, because lines[0] to lines[2] are read here and just below.
    if (lines.size() < 3 || lines[0] != "JASC-PAL" || lines[1] != "0100")
        throw std::runtime_error("no JASC header");
    const std::size_t count = std::stoul(lines[2]);
    // Three header lines come before the entries, so 16 colours make 19 lines. A line too many
    // fails as well as one too few.
    if (lines.size() != count + 3)
        throw std::runtime_error("the count does not match the entries");
    std::vector<Rgb8> out;
    for (std::size_t i = 3; i < lines.size(); ++i) {
        std::istringstream e(lines[i]);
        int r, g, b;
        e >> r >> g >> b;
        out.push_back({std::uint8_t(r), std::uint8_t(g), std::uint8_t(b)});
    }
    return out;
}

// Photoshop: 256 triples, then the count and the transparent entry, high byte first.
std::vector<Rgb8> parseAct(const std::vector<std::byte>& b, int& transparentEntry) {
    // 256 triples are 768 bytes, and two numbers of two bytes follow: 772, however few colours are
    // in use.
    if (b.size() != 772)
        throw std::runtime_error("not 772 bytes: " + std::to_string(b.size()));
    const auto u = [&](std::size_t i) { return std::to_integer<int>(b[i]); };
    // A full table has the count bytes 1 and 0, read as 1 << 8 | 0 = 256. One byte could not hold
    // that count.
    const int count = u(768) << 8 | u(769);
    transparentEntry = u(770) << 8 | u(771);
    std::vector<Rgb8> out;
    // Only the counted triples are returned. What fills the rest of the table is not checked.
    for (int i = 0; i < count; ++i)
        out.push_back(
            {std::uint8_t(u(i * 3)), std::uint8_t(u(i * 3 + 1)), std::uint8_t(u(i * 3 + 2))});
    return out;
}

// Red equals the index, so up to 256 colours are all different and a lost or swapped entry shows
// in a comparison. Green runs the other way, and blue wraps: entry 37 has 259 - 256 = 3.
std::vector<Rgb8> someColours(std::size_t n) {
    std::vector<Rgb8> c;
    for (std::size_t i = 0; i < n; ++i)
        c.push_back({std::uint8_t(i), std::uint8_t(255 - i), std::uint8_t(i * 7)});
    return c;
}

TEST(PaletteFile, EachFormatReadsBackByItsOwnRules) {
    // 1 and 256 are the two ends of the accepted range. 256 also needs the high byte of the count
    // in the Photoshop file.
    for (std::size_t n : {std::size_t{1}, std::size_t{16}, std::size_t{64}, std::size_t{256}}) {
        const std::vector<Rgb8> colours = someColours(n);
        std::string name;
        EXPECT_EQ(
            parseGimp(textOf(encodePaletteFile(colours, PaletteFileFormat::Gimp, "car 3")), name),
            colours)
            << n;
        EXPECT_EQ(name, "car 3");
        EXPECT_EQ(parseJasc(textOf(encodePaletteFile(colours, PaletteFileFormat::Jasc, "x"))),
                  colours)
            << n;
        int transparent = -1;
        EXPECT_EQ(
            parseAct(encodePaletteFile(colours, PaletteFileFormat::Photoshop, "x"), transparent),
            colours)
            << n;
        EXPECT_EQ(transparent, 0);
    }
}

// The name holds a line break followed by what would parse as a third entry. The two entries read
// back show that it did not become a line of its own.
TEST(PaletteFile, TheGimpHeaderComesFirstAndANameCannotAddEntries) {
    const std::string text =
        textOf(encodePaletteFile(someColours(2), PaletteFileFormat::Gimp, "a\n255 255 255 b"));
    EXPECT_EQ(text.rfind("GIMP Palette\nName: ", 0), 0u);
    std::string name;
    EXPECT_EQ(parseGimp(text, name).size(), 2u);
}

TEST(PaletteFile, RefusesNoColoursAndMoreThan256) {
    // The nearest counts outside the range of 1 to 256.
    for (std::size_t n : {std::size_t{0}, std::size_t{257}}) {
        const Failure f = failureOf(
            [&] { (void)encodePaletteFile(someColours(n), PaletteFileFormat::Gimp, "x"); });
        EXPECT_EQ(f.number(), err::InvalidArgument) << n;
    }
}

TEST(PaletteFile, FormatNamesAndEndings) {
    EXPECT_EQ(paletteFileFormatNamed("gpl"), PaletteFileFormat::Gimp);
    EXPECT_EQ(paletteFileFormatNamed("act"), PaletteFileFormat::Photoshop);
    EXPECT_EQ(paletteFileFormatNamed("pal"), PaletteFileFormat::Jasc);
    // Format names are matched by case, so the capital form names no format.
    EXPECT_FALSE(paletteFileFormatNamed("GPL"));
    EXPECT_EQ(paletteFileEnding(PaletteFileFormat::Jasc), ".pal");
    // A path without a known ending gets .gpl added and is a GIMP palette. Endings are matched by
    // case too: .PAL is not taken as .pal, so it stays in the path and .gpl follows it.
    const std::tuple<std::string, std::string, PaletteFileFormat> targets[] = {
        {"/p/car", "/p/car.gpl", PaletteFileFormat::Gimp},
        {"/p/car.act", "/p/car.act", PaletteFileFormat::Photoshop},
        {"/p/car.pal", "/p/car.pal", PaletteFileFormat::Jasc},
        {"/p/car.PAL", "/p/car.PAL.gpl", PaletteFileFormat::Gimp},
        {"/p/car.gpl", "/p/car.gpl", PaletteFileFormat::Gimp},
    };
    for (const auto& [typed, path, format] : targets) {
        EXPECT_EQ(paletteFileTarget(typed).path, path) << typed;
        EXPECT_EQ(paletteFileTarget(typed).format, format) << typed;
    }
}

TEST(PaletteFile, TheSlotPalettesAreThePictureOwnAndTheInsertOptionsOne) {
    TempDir dir;
    const IndexedPicture car = indexedPicture(256, 256, 8);
    writeBytes(dir / "car03.bmp", encodeGameBitmap(car));
    const FileRef file = hostFile(dir / "car03.bmp");
    EXPECT_EQ(slotPicturePalette(file), car.palette);

    ConversionOptions o;
    o.transparent = {0, 255, 0};
    // Four bits give 1 << 4 = 16 entries. The transparent colour is expected at entry 0 and
    // nowhere else, so that no other index shows the same colour.
    o.depth = 4;
    const std::vector<Rgb8> limited = insertOptionsPalette(file, carSlotFormat(), o);
    // ASSERT stops the test here on a wrong size, before limited[0] is read.
    ASSERT_EQ(limited.size(), 16u);
    EXPECT_EQ(limited[0], (Rgb8{0, 255, 0}));
    EXPECT_EQ(std::count(limited.begin(), limited.end(), Rgb8{0, 255, 0}), 1);

    writePaletteFile(limited, PaletteFileFormat::Jasc, "car 3", hostFile(dir / "car.pal"));
    EXPECT_EQ(parseJasc(readText(dir / "car.pal")), limited);

    // A depth of 9 is refused with an error; it is not brought down to one that fits.
    o.depth = 9;
    EXPECT_EQ(failureOf([&] { (void)insertOptionsPalette(file, carSlotFormat(), o); }).number(),
              err::InvalidArgument);
    // bmpDirect writes a bitmap without a palette, so there is none to return. That is a different
    // error from the one for the path below, where no file was ever written.
    writeBytes(dir / "photo.bmp", bmpDirect(patternPicture(8, 8, false), BmpLayout{}));
    EXPECT_EQ(failureOf([&] { (void)slotPicturePalette(hostFile(dir / "photo.bmp")); }).number(),
              err::InvalidPicture);
    EXPECT_EQ(failureOf([&] { (void)slotPicturePalette(hostFile(dir / "none.bmp")); }).number(),
              err::FileNotFound);
}

} // namespace
} // namespace gw::test
