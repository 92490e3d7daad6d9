// Every kind of input the readers take, converted for a car slot and for a track slot of the
// sample installation: the slot's size and depth, the transparent colour at entry 0, no more
// colours than the depth allows, transparent pixels where the input had alpha 0, and the
// stand-in tool storing the result and giving back the same bytes.

#include "picture_fixtures.h"
#include "pictures/picture_conversion.h"
#include "platform/failure.h"
#include "run_program.h"
#include "sample_installation.h"
#include "test_support.h"

#include <cmath>
#include <gtest/gtest.h>
#include <memory>

namespace gw::test {
namespace fs = std::filesystem;
namespace {

// make is a plain function pointer, so the lambdas in the table must not capture; the size is
// passed in from the same entry.
struct Input {
    const char* name;
    int width, height;
    bool clearCorner; // the top left quarter has alpha 0
    std::vector<std::byte> (*make)(int w, int h);
};

// The palette of the pattern must not have more than 1 << bits entries, or its indices would not
// fit the packed pixels.
std::vector<std::byte> bmpOf(const Indexed& in, int bits, std::uint32_t compression = 0) {
    BmpLayout l;
    l.bits = bits;
    l.compression = compression;
    return bmpIndexed(in, l);
}

// clear asks for the transparent quarter. It reaches the file only at 32 bits, since the 16-bit
// and 24-bit forms written here have no alpha.
std::vector<std::byte> direct(int w, int h, int bits, bool clear, bool topDown) {
    BmpLayout l;
    l.bits = bits;
    l.topDown = topDown;
    return bmpDirect(patternPicture(w, h, clear), l);
}

// The two sizes fill a 256 x 256 car slot in different directions: 300 x 200 leaves free rows
// above and below, 64 x 512 free columns at the sides. The names become part of the test names, so
// they may hold only letters, digits and underscores.
const Input kInputs[] = {
    {"png_alpha", 300, 200, true,
     [](int w, int h) { return pngFile(patternPicture(w, h, true), true); }},
    {"png_opaque", 64, 512, false,
     [](int w, int h) { return pngFile(patternPicture(w, h, false), false); }},
    {"jpeg", 300, 200, false, [](int w, int h) { return jpegFile(patternPicture(w, h, false)); }},
    {"bmp1", 64, 512, false, [](int w, int h) { return bmpOf(indexedPattern(w, h, 2), 1); }},
    {"bmp4", 300, 200, false, [](int w, int h) { return bmpOf(indexedPattern(w, h, 16), 4); }},
    {"bmp8", 300, 200, false, [](int w, int h) { return bmpOf(indexedPattern(w, h, 256), 8); }},
    {"bmp16", 64, 512, false, [](int w, int h) { return direct(w, h, 16, false, false); }},
    {"bmp24", 300, 200, false, [](int w, int h) { return direct(w, h, 24, false, false); }},
    {"bmp32_alpha", 300, 200, true, [](int w, int h) { return direct(w, h, 32, true, false); }},
    {"bmp_rle8", 64, 512, false,
     [](int w, int h) { return bmpOf(indexedPattern(w, h, 200), 8, 1); }},
    {"bmp24_top_down", 64, 512, false, [](int w, int h) { return direct(w, h, 24, false, true); }},
};

// A sample installation's car and circuit folders, the first circuit extracted.
class Installation {
  public:
    // The tool has to run before any track case, because a track slot's form is read from the
    // picture it extracts. A failure throws here, so no case runs against a half-built
    // installation.
    Installation() {
        fs::create_directories(cars());
        fs::create_directories(circuits());
        sample::writeCarFolder(cars());
        sample::writeCircuitFolder(circuits());
        const ProgramResult r = tool("f1tradv.exe", {circuits().string(), "1"}, circuits());
        if (r.exitCode != 0)
            throw std::runtime_error("f1tradv.exe would not extract: " + r.err);
    }
    fs::path cars() const { return dir_ / "voitures"; }
    fs::path circuits() const { return dir_ / "Circuits"; }
    static ProgramResult tool(const char* name, const std::vector<std::string>& args,
                              const fs::path& workdir) {
        return runProgram(binDir() / name, args, workdir);
    }

  private:
    TempDir dir_{"gw-pictures"};
};

// The pointer stays valid because kInputs lives as long as the program.
struct Case {
    const Input* input;
    bool car;
};

class ConversionTable : public ::testing::TestWithParam<Case> {
  protected:
    // One installation serves every case, which saves running the tool's first extraction each
    // time. The slot files therefore carry over: a case finds the picture the one before it
    // stored, which has the same size and depth.
    static void SetUpTestSuite() { inst_ = std::make_unique<Installation>(); }
    static void TearDownTestSuite() { inst_.reset(); }
    static std::unique_ptr<Installation> inst_;
};
std::unique_ptr<Installation> ConversionTable::inst_;

TEST_P(ConversionTable, TheSlotGetsItsFormAndTheToolTakesIt) {
    const Input& in = *GetParam().input;
    const bool car = GetParam().car;
    TempDir scratch;
    // Every input gets the same extension, so the name gives no hint of the format and the reader
    // has to tell it from the bytes.
    const fs::path source = scratch / (std::string(in.name) + ".pic");
    writeBytes(source, in.make(in.width, in.height));

    const fs::path folder = car ? inst_->cars() : inst_->circuits();
    const fs::path slotFile = folder / (car ? "car03.bmp" : "track01.bmp");
    // The track form must be read before the conversion overwrites the file. The car form is fixed
    // and needs no file.
    const SlotFormat slot = car ? carSlotFormat() : slotFormatOf(hostFile(slotFile));
    // The checks of depth and colour count below hold only for an 8-bit slot, so another depth
    // stops the test here.
    ASSERT_EQ(slot.bits, 8);
    ConversionOptions options; // the cars tab's defaults: 255,0,255 and depth 6
    const SlotWrite w = putPictureIntoSlot(hostFile(source), slot, options, hostFile(slotFile));
    EXPECT_FALSE(w.copiedAsIs);

    const std::vector<std::byte> written = readBytes(slotFile);
    EXPECT_EQ(written.size(), gameBitmapLength(slot));
    const IndexedPicture out = decodeGameBitmap(written, slotFile.string());
    EXPECT_EQ(out.width, slot.width);
    EXPECT_EQ(out.height, slot.height);
    EXPECT_EQ(out.bits, 8);
    EXPECT_EQ(out.palette[0], (Rgb8{255, 0, 255}));
    // Depth 6 allows 1 << 6 = 64 colours, though the slot's palette has room for 256.
    EXPECT_LE(out.coloursUsed(), 64);
    EXPECT_EQ(out.coloursUsed(), w.coloursUsed);

    // Where a point of the input lands in the slot, the picture kept in shape and centred.
    const double s = std::min(double(slot.width) / in.width, double(slot.height) / in.height);
    // For 300 x 200 in a 256 x 256 slot the scale is 256 / 300, the height becomes 171, left is 0
    // and top is (256 - 171) / 2 = 42. For 64 x 512 the scale is 0.5, the width 32 and left 112.
    const int left = (slot.width - int(std::lround(in.width * s))) / 2;
    const int top = (slot.height - int(std::lround(in.height * s))) / 2;
    // fx and fy are fractions of the input picture, so the same two points can be tested whatever
    // the scale and the margins.
    auto indexAt = [&](double fx, double fy) {
        const int x = left + int(fx * in.width * s), y = top + int(fy * in.height * s);
        return out.indices[static_cast<std::size_t>(y) * out.width + x];
    };
    // A quarter of the way in lies in the middle of the quarter that may have alpha 0. Index 0
    // must appear there exactly when the input was transparent, so an opaque colour may not be
    // given entry 0 either.
    EXPECT_EQ(indexAt(0.25, 0.25) == 0, in.clearCorner);
    EXPECT_NE(indexAt(0.75, 0.75), 0);
    if (top > 0) {
        EXPECT_EQ(out.indices[0], 0); // the free area above the picture
    }
    if (left > 0) {
        // The first column at half height, since a picture with side margins fills the slot from
        // top to bottom.
        EXPECT_EQ(out.indices[static_cast<std::size_t>(out.height / 2) * out.width], 0);
    }

    // The stand-in tool stores the picture; extracted again it is the same bytes.
    if (car) {
        const std::string dir = inst_->cars().string();
        ASSERT_EQ(Installation::tool("f1rstex.exe", {dir, "3", "car03.bmp"}, folder).exitCode, 0);
        // Without removing the file the last comparison would read back what the conversion wrote,
        // even if the tool had stored nothing.
        fs::remove(slotFile);
        ASSERT_EQ(Installation::tool("f1rstex.exe", {dir, "all"}, folder).exitCode, 0);
    } else {
        const std::string dir = inst_->circuits().string();
        // The call names the sky picture along with the track; it is the one extracted when the
        // installation was built.
        const ProgramResult r =
            Installation::tool("f1tradv.exe", {dir, "1", "track01.bmp", "skylin01.bmp"}, folder);
        ASSERT_EQ(r.exitCode, 0) << r.err;
        fs::remove(slotFile);
        ASSERT_EQ(Installation::tool("f1tradv.exe", {dir, "1"}, folder).exitCode, 0);
    }
    // Equal bytes show that the tool kept header, palette and pixels, not just the look of the
    // picture.
    EXPECT_EQ(readBytes(slotFile), written);
}

// Each input appears twice, once for the car slot and once for the track slot.
std::vector<Case> allCases() {
    std::vector<Case> cases;
    for (const Input& in : kInputs)
        for (bool car : {true, false})
            cases.push_back({&in, car});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Inputs, ConversionTable, ::testing::ValuesIn(allCases()),
                         [](const auto& info) {
                             // The suffix keeps the two cases of one input apart, as test names
                             // must be unique within the suite.
                             return std::string(info.param.input->name) +
                                    (info.param.car ? "_car" : "_track");
                         });

TEST(ConversionOptionsTable, DepthAndSlotPaletteLimitTheColours) {
    // A 4-bit slot takes at most 16 colours whatever the depth; the depth limits below that.
    const Picture p = patternPicture(300, 200, false);
    // Each row is an array of one pair, so the binding [c] in the loop names the whole pair: the
    // slot form and the depth. The limits come to 16, 16, 256 and 4 colours.
    const std::pair<SlotFormat, int> cases[][1] = {
        {{{64, 64, 4}, 8}}, {{{64, 64, 8}, 4}}, {{{64, 64, 8}, 8}}, {{{64, 64, 4}, 2}}};
    for (const auto& [c] : cases) {
        ConversionOptions o;
        o.depth = c.second;
        const IndexedPicture out = convertPicture(p, c.first, o);
        EXPECT_EQ(out.bits, c.first.bits);
        // The palette keeps its full length whatever the depth: depth 4 in an 8-bit slot still
        // gives 256 entries, of which at most 16 are used.
        EXPECT_EQ(out.palette.size(), std::size_t{1} << c.first.bits);
        EXPECT_LE(out.coloursUsed(), std::min(1 << c.second, 1 << c.first.bits));
        // More than half of the allowance must be used, or a conversion that threw most colours
        // away would pass the upper limit.
        EXPECT_GT(out.coloursUsed(), std::min(1 << c.second, 1 << c.first.bits) / 2);
    }
}

TEST(ConversionOptionsTable, StretchFillsTheSlot) {
    ConversionOptions o;
    o.fit = Fit::Stretch;
    const IndexedPicture out = convertPicture(patternPicture(300, 200, false), carSlotFormat(), o);
    // The input is opaque and stretching leaves no margin, so no pixel has a reason to take the
    // transparent entry.
    for (std::uint8_t i : out.indices)
        ASSERT_NE(i, 0);
}

TEST(SlotWriteAsIs, AFileAlreadyInTheSlotsFormIsCopiedByteForByte) {
    TempDir dir;
    IndexedPicture p;
    p.width = p.height = 256;
    const Indexed in = indexedPattern(256, 256, 256);
    p.palette = in.palette;
    p.indices = in.indices;
    const std::vector<std::byte> bytes = encodeGameBitmap(p);
    writeBytes(dir / "mine.bmp", bytes);
    // The slot starts with other content, so the comparison at the end proves that the file was
    // replaced.
    writeBytes(dir / "car05.bmp", bytesOf("old"));
    const SlotWrite w = putPictureIntoSlot(hostFile(dir / "mine.bmp"), carSlotFormat(), {},
                                           hostFile(dir / "car05.bmp"));
    EXPECT_TRUE(w.copiedAsIs);
    EXPECT_EQ(readBytes(dir / "car05.bmp"), bytes);
}

TEST(SlotWriteRefusals, ABadPictureLeavesTheSlotAsItWas) {
    TempDir dir;
    const std::vector<std::byte> png = pngFile(patternPicture(300, 200, false), false);
    // Half a PNG still begins with a valid signature, so it is recognised and fails only while
    // being decoded.
    writeBytes(dir / "cut.png", {png.begin(), png.begin() + png.size() / 2});
    writeBytes(dir / "car05.bmp", bytesOf("old picture"));
    EXPECT_THROW(putPictureIntoSlot(hostFile(dir / "cut.png"), carSlotFormat(), {},
                                    hostFile(dir / "car05.bmp")),
                 Failure);
    EXPECT_EQ(readText(dir / "car05.bmp"), "old picture");
    // Two entries are the cut picture and the slot. A third would be a temporary file left behind
    // by the failed write.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 2);
}

TEST(Preview, ShowsTheConversionWithoutWritingAnything) {
    TempDir dir;
    writeBytes(dir / "a.png", pngFile(patternPicture(300, 200, true), true));
    const PicturePreview p = previewPicture(hostFile(dir / "a.png"), carSlotFormat(), {});
    EXPECT_FALSE(p.takenAsIs);
    EXPECT_EQ(p.original.width, 300);
    EXPECT_EQ(p.converted.width, 256);
    EXPECT_EQ(p.coloursUsed, p.converted.coloursUsed());
    EXPECT_LE(p.coloursUsed, 64);
    const Picture shown = toRgba(p.converted);
    // Scaled to 256 x 171, the picture starts at row 42, so the first pixel belongs to the free
    // area and byte 3 is its alpha.
    EXPECT_EQ(shown.rgba[3], 0); // the free area shows as transparent
    // The source is still the only file in the folder.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);
}

} // namespace
} // namespace gw::test
