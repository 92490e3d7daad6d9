// gridwerk-cli picture: a user's picture converted into a car or track slot of the sample
// installation and then inserted by the stand-in tool; bad pictures refused naming the file
// with the slot's picture unchanged; what info tells.

#include "cli_fixture.h"
#include "platform/le_bytes.h"

#include <gtest/gtest.h>

namespace gw::test {
namespace fs = std::filesystem;

namespace {

// A 24-bit bitmap with a gradient, written byte by byte.
std::vector<std::byte> bitmap24(int w, int h) {
    // Rows are padded to a multiple of four bytes: a width of 300 gives 900 as it stands, while a
    // width of 5 would give 16 rather than 15.
    const std::size_t stride = (static_cast<std::size_t>(w) * 3 + 3) / 4 * 4;
    // The zero fill also supplies the row padding and the header fields not set below, among them
    // the compression field, where 0 means uncompressed.
    std::vector<std::byte> b(54 + stride * h, std::byte{0});
    le::putU8(b, 0, 'B');
    le::putU8(b, 1, 'M');
    le::putU32(b, 2, static_cast<std::uint32_t>(b.size()));
    // The pixels start right after the 14-byte file header and the 40-byte info header, as 24-bit
    // pictures need no palette.
    le::putU32(b, 10, 54);
    le::putU32(b, 14, 40);
    le::putI32(b, 18, w);
    // A positive height means bottom-up rows, so y = 0 in the loop is the lowest row of the
    // picture.
    le::putI32(b, 22, h);
    le::putU16(b, 26, 1);
    le::putU16(b, 28, 24);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const std::size_t at = 54 + stride * y + 3 * static_cast<std::size_t>(x);
            // A pixel's bytes are blue, green, red. Dividing by the width keeps the value below
            // 255: x = 299 of 300 gives 254.
            le::putU8(b, at, static_cast<std::uint8_t>(x * 255 / w));
            le::putU8(b, at + 1, static_cast<std::uint8_t>(y * 255 / h));
            le::putU8(b, at + 2, static_cast<std::uint8_t>((x + y) % 256));
        }
    return b;
}

} // namespace

class CliPictureTest : public CliTest {
  protected:
    void SetUp() override {
        CliTest::SetUp();
        // The tests need car03.bmp in place, as the file a conversion replaces or must leave
        // alone. A fatal failure here keeps the test body from running.
        ASSERT_EQ(cli({"cars", "extract"}).exitCode, 0);
        writeBytes(scratch() / "paint.bmp", bitmap24(300, 200));
    }
    fs::path car3() const { return carDir() / "car03.bmp"; }
};

TEST_F(CliPictureTest, ConvertsIntoTheCarSlotAndTheToolInsertsIt) {
    const ChildResult r = cli({"picture", "convert", "paint.bmp", "--slot", "car", "3"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const std::vector<std::string> f = fieldsOf(linesOf(r.out).at(0));
    ASSERT_EQ(f.size(), 5u);
    EXPECT_EQ(f[0], kCarDir + "car03.bmp");
    EXPECT_EQ(f[1], "converted");
    EXPECT_EQ(f[2], "256 x 256");
    // A 256 x 256 picture of 8 bits takes 54 header bytes, 1024 palette bytes and 65536 pixels,
    // which makes 66614.
    EXPECT_EQ(fs::file_size(car3()), 66614u);

    // Asking info about the converted file shows that the slot accepts it without a second
    // conversion.
    const ChildResult info = cli({"picture", "info", car3().string(), "--slot", "car", "3"});
    EXPECT_NE(info.out.find("taken-as-is=yes"), std::string::npos) << info.out;
    const ChildResult in = cli({"cars", "insert", "3"});
    EXPECT_EQ(in.exitCode, 0) << in.err;
}

TEST_F(CliPictureTest, ATrackSlotTakesTheSizeAndDepthOfItsPicture) {
    // A track slot's size is read from its extracted picture, so without this step the conversion
    // is refused.
    ASSERT_EQ(cli({"tracks", "extract", "2"}).exitCode, 0);
    const fs::path track = circuitsDir() / "track02.bmp";
    const auto before = fs::file_size(track);
    const ChildResult r = cli({"--json", "picture", "convert", "paint.bmp", "--slot", "track", "2",
                               "--depth", "4", "--fit", "stretch", "--dither", "off"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const nlohmann::json doc = jsonOf(r);
    EXPECT_EQ(doc["converted"], true);
    // A depth of 4 limits the colours to 16, but the file still stores 8 bits for each pixel, so
    // its size must equal that of the extracted picture.
    EXPECT_EQ(doc["bits"], 8);
    EXPECT_LE(doc["colours"].get<int>(), 16);
    EXPECT_EQ(fs::file_size(track), before);
    EXPECT_EQ(cli({"tracks", "insert", "2"}).exitCode, 0);
}

TEST_F(CliPictureTest, OutWritesTheFileAndLeavesTheSlotAlone) {
    const std::vector<std::byte> car = readBytes(car3());
    const ChildResult r =
        cli({"picture", "convert", "paint.bmp", "--slot", "car", "3", "--out", "mine.bmp"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(fs::file_size(scratch() / "mine.bmp"), 66614u);
    EXPECT_EQ(readBytes(car3()), car);
}

TEST_F(CliPictureTest, BadPicturesAreRefusedNamingTheFileAndTheCarStaysAsItWas) {
    const std::vector<std::byte> car = readBytes(car3());
    std::vector<std::byte> cut = bitmap24(300, 200);
    // The header still promises 300 x 200 pixels, but only 90027 of the 180054 bytes remain.
    cut.resize(cut.size() / 2);
    writeBytes(scratch() / "cut.bmp", cut);
    writeBytes(scratch() / "text.png", bytesOf("just words"));
    std::vector<std::byte> empty = bitmap24(4, 4);
    // Offset 18 holds the width; the rest of the file stays a well-formed 4 x 4 bitmap, so the
    // zero is the one thing wrong with it.
    le::putI32(empty, 18, 0);
    writeBytes(scratch() / "empty.bmp", empty);
    std::vector<std::byte> huge = bitmap24(4, 4);
    // The header now claims 20000 columns while the file holds pixels for four.
    le::putI32(huge, 18, 20000);
    writeBytes(scratch() / "huge.bmp", huge);
    // The last name is deliberately never written, which covers a file that cannot be opened.
    for (const char* name : {"cut.bmp", "text.png", "empty.bmp", "huge.bmp", "missing.png"}) {
        const ChildResult r = cli({"picture", "convert", name, "--slot", "car", "3"});
        EXPECT_EQ(r.exitCode, 1) << name;
        EXPECT_EQ(r.err.rfind("Error  ", 0), 0u) << name << ": " << r.err;
        EXPECT_NE(r.err.find(name), std::string::npos) << name << ": " << r.err;
        // Comparing inside the loop ties a changed slot to the picture that caused it.
        EXPECT_EQ(readBytes(car3()), car) << name;
    }
}

TEST_F(CliPictureTest, SlotsAndOptionsOutOfRangeAreUsageErrors) {
    // Bad arguments exit with 2, unlike the 1 of a bad picture. Several values sit just past a
    // limit: cars run from 0 to 11, tracks start at 1, and a colour needs three parts of at most
    // 255.
    const std::vector<std::vector<std::string>> bad = {
        {"--slot", "car", "12"},
        {"--slot", "track", "0"},
        {"--slot", "boat", "1"},
        {"--slot", "car", "3", "--transparent", "1,2"},
        {"--slot", "car", "3", "--transparent", "1,2,256"},
        {"--slot", "car", "3", "--depth", "9"},
        {"--slot", "car", "3", "--fit", "fill"}};
    // The copy is needed because three words are put in front of each case; after that, args[4]
    // and args[5] are the slot's kind and number.
    for (std::vector<std::string> args : bad) {
        args.insert(args.begin(), {"picture", "convert", "paint.bmp"});
        EXPECT_EQ(cli(args).exitCode, 2) << args[4] << " " << args[5];
    }
}

TEST_F(CliPictureTest, InfoTellsWhatAFileIs) {
    const ChildResult r = cli({"picture", "info", "paint.bmp"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const std::vector<std::string> lines = linesOf(r.out);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "format=Windows bitmap"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "size=300 x 200"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "bits=24"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "taken-as-is=no, it is converted"),
              lines.end());
}

} // namespace gw::test

namespace gw::test {

TEST_F(CliPictureTest, ATrackSlotBeforeItsCircuitIsExtractedSaysToExtractItFirst) {
    // SetUp extracts the cars only, so track03.bmp does not exist and neither command can learn
    // the slot's size.
    for (const char* command : {"convert", "info"}) {
        const ChildResult r = cli({"picture", command, "paint.bmp", "--slot", "track", "3"});
        EXPECT_EQ(r.exitCode, 1) << command;
        EXPECT_NE(r.err.find("extract the circuit first"), std::string::npos)
            << command << ": " << r.err;
        EXPECT_NE(r.err.find("tracks extract 3"), std::string::npos) << r.err;
        EXPECT_EQ(r.err.find("could not measure"), std::string::npos) << r.err;
    }
    EXPECT_FALSE(fs::exists(circuitsDir() / "track03.bmp"));
}

TEST_F(CliPictureTest, InfoRefusesWhatConvertRefuses) {
    std::vector<std::byte> cut = bitmap24(300, 200);
    cut.resize(cut.size() / 2);
    writeBytes(scratch() / "cut.bmp", cut);
    // A run-length bitmap whose runs overflow the picture's rows: its header alone is fine.
    std::vector<std::byte> runs(54 + 1024, std::byte{0});
    le::putU8(runs, 0, 'B');
    le::putU8(runs, 1, 'M');
    // The pixel data starts at 1078, behind the headers and a palette of 256 four-byte entries;
    // the runs are appended from there.
    le::putU32(runs, 10, static_cast<std::uint32_t>(runs.size()));
    le::putU32(runs, 14, 40);
    le::putI32(runs, 18, 8);
    le::putI32(runs, 22, 8);
    le::putU16(runs, 26, 1);
    le::putU16(runs, 28, 8);
    // Compression 1 marks 8-bit run-length data.
    le::putU32(runs, 30, 1);
    // Each pair asks for 16 pixels of index 1, twice the picture's width of 8.
    for (int i = 0; i < 3; ++i)
        runs.push_back(std::byte{0x10}), runs.push_back(std::byte{0x01}); // no end mark
    writeBytes(scratch() / "runs.bmp", runs);
    for (const char* name : {"cut.bmp", "runs.bmp"}) {
        const ChildResult convert = cli({"picture", "convert", name, "--slot", "car", "3"});
        const ChildResult info = cli({"picture", "info", name});
        EXPECT_EQ(convert.exitCode, 1) << name;
        EXPECT_EQ(info.exitCode, convert.exitCode) << name << ": " << info.out;
        // Info must not promise a conversion that convert then refuses, so it has to look beyond
        // the header.
        EXPECT_EQ(info.out.find("it is converted"), std::string::npos) << info.out;
    }
}

TEST_F(CliPictureTest, ThePicturesOwnTransparentPixelsAreCountedOrKept) {
    // A 24-bit bitmap whose left half is pure 255,0,255.
    std::vector<std::byte> b = bitmap24(256, 256);
    // 768 is already a multiple of four, so these rows have no padding.
    const std::size_t stride = 256 * 3;
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 128; ++x) {
            const std::size_t at = 54 + stride * y + 3 * static_cast<std::size_t>(x);
            le::putU8(b, at, 255);
            le::putU8(b, at + 1, 0);
            le::putU8(b, at + 2, 255);
        }
    writeBytes(scratch() / "magenta.bmp", b);
    for (const char* own : {"clear", "keep"}) {
        const ChildResult r = cli({"--json", "picture", "convert", "magenta.bmp", "--slot", "car",
                                   "3", "--out", "out.bmp", "--own-transparent", own});
        ASSERT_EQ(r.exitCode, 0) << r.err;
        EXPECT_EQ(jsonOf(r)["transparentColourPixels"], 128 * 256) << own;
        // Bottom-up rows: the first palette index of the last row is the top left pixel.
        const std::vector<std::byte> out = readBytes(scratch() / "out.bmp");
        // The picture already has the slot's size, so pixels keep their places: 1078 + 255 * 256 =
        // 66358 is the first byte of the last stored row.
        const std::size_t topLeft = 1078 + static_cast<std::size_t>(255) * 256;
        // Index 0 is the transparent entry: clear puts the pixel there, keep must give it another
        // index. The count above is the same for both.
        EXPECT_EQ(le::u8(out, topLeft) == 0, std::string(own) == "clear") << own;
    }
    const ChildResult plain =
        cli({"picture", "convert", "magenta.bmp", "--slot", "car", "3", "--out", "out.bmp"});
    EXPECT_NE(plain.out.find("32768 pixels of the picture had the transparent colour"),
              std::string::npos)
        << plain.out;
}

} // namespace gw::test
