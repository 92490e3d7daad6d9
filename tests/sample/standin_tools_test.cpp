// The stand-in tools run as child processes on generated archives: extraction, insertion
// round trips, the palette conversion, refusal of other command lines, and the test knobs.

#include "bmp_image.h"
#include "platform/le_bytes.h"
#include "run_program.h"
#include "sample_installation.h"
#include "sample_pictures.h"
#include "test_support.h"

#include <csignal>
#include <gtest/gtest.h>
#include <set>

namespace gw::sample {
namespace {
namespace fs = std::filesystem;
using test::readBytes;

fs::path tool(const char* name) {
    return test::binDir() / name;
}

// Works on its own copy, so the caller's string stays as it was.
std::string backslashed(std::string s) {
    std::replace(s.begin(), s.end(), '/', '\\');
    return s;
}

// A set makes the comparison independent of the order in which the directory is listed. The
// extension must match ".bmp" exactly, case included.
std::set<std::string> bitmapsIn(const fs::path& dir) {
    std::set<std::string> out;
    for (const auto& e : fs::directory_iterator(dir))
        if (e.path().extension() == ".bmp")
            out.insert(e.path().filename().string());
    return out;
}

// A car folder with F1tdc.gar, as the installation has it.
class CarTool : public ::testing::Test {
  protected:
    // Runs before each test, so every test starts with its own fresh archive and with no pictures
    // beside it.
    void SetUp() override {
        fs::create_directories(cars);
        writeCarFolder(cars);
    }
    // The tool runs with the car folder as its working directory, which lets tests pass bare names
    // such as "car03.bmp". Variables in env reach only this one run.
    test::ProgramResult run(const std::vector<std::string>& args,
                            const std::map<std::string, std::string>& env = {}) {
        return test::runProgram(tool("f1rstex.exe"), args, cars, env);
    }
    // Must stay declared above cars: members are initialised in declaration order, and cars is
    // built from this path.
    test::TempDir tmp;
    fs::path cars = tmp / "F1RS/f1datab/voitures";
};

// One way of spelling a folder on the command line. The lambdas below capture nothing, so they
// convert to this plain function pointer.
struct DirForm {
    const char* name;
    std::string (*form)(const fs::path&);
};

// Each form of the folder must lead to the same twelve files, compared byte for byte with the
// generated liveries.
TEST_F(CarTool, ExtractsTwelveCompleteCarPicturesWhateverFormTheFolderArrivesIn) {
    const std::vector<DirForm> forms = {
        {"host path with separator", [](const fs::path& p) { return p.string() + "/"; }},
        {"host path", [](const fs::path& p) { return p.string(); }},
        {"backslashes", [](const fs::path& p) { return backslashed(p.string()) + "\\"; }},
    };
    for (const auto& f : forms) {
        SCOPED_TRACE(f.name);
        // Pictures left by the previous form would let a run that writes nothing pass, so they go
        // first.
        for (int slot = 0; slot < CarSlots; ++slot)
            fs::remove(cars / carFileName(slot));
        auto r = run({f.form(cars), "all"});
        ASSERT_EQ(r.exitCode, 0) << r.err;
        std::set<std::vector<std::byte>> distinct;
        for (int slot = 0; slot < CarSlots; ++slot) {
            const auto bytes = readBytes(cars / carFileName(slot));
            // 66614 is the size of a whole 8-bit bitmap of 256 by 256: 14 bytes of file header, 40
            // of info header, 256 * 4 of palette and 65536 of pixels.
            ASSERT_EQ(bytes.size(), 66614u) << slot;
            const BmpImage img = BmpImage::decode(bytes, carFileName(slot));
            EXPECT_EQ(img.width(), 256);
            EXPECT_EQ(img.height(), 256);
            EXPECT_EQ(img.bitsPerPixel(), 8);
            // Offset 46 is the colours-used field of the bitmap header: 14 bytes of file header
            // plus 32 into the info header.
            EXPECT_EQ(le::u32(bytes, 46), 256u); // all 256 palette entries
            EXPECT_EQ(bytes, carLivery(slot).encode()) << slot;
            distinct.insert(bytes);
        }
        // Twelve different contents show that no slot was given another slot's picture.
        EXPECT_EQ(distinct.size(), 12u);
        std::size_t files = 0; // the archive and the twelve pictures: no temporary files left
        for ([[maybe_unused]] const auto& e : fs::directory_iterator(cars))
            ++files;
        EXPECT_EQ(files, 13u);
    }
}

// Full round trip: extract, insert a picture into slot 3, delete the files, extract again. Slot 4
// is the control that shows a neighbour is left alone.
TEST_F(CarTool, InsertedCarComesBackFromTheNextExtraction) {
    ASSERT_EQ(run({cars.string() + "/", "all"}).exitCode, 0);
    const auto untouched = readBytes(cars / "car04.bmp");
    BmpImage mine(256, 256, 8);
    // Every palette entry differs from the others, so a reordered or shortened palette would
    // change the bytes compared at the end.
    for (int i = 0; i < 256; ++i)
        mine.palette()[i] = {std::uint8_t(i), 0, std::uint8_t(255 - i)};
    // The column block goes into the high four bits and the row block into the low four: x = 35, y
    // = 200 gives 32 + 12 = 44. A picture that came back mirrored or with its axes swapped would
    // therefore differ.
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x)
            mine.setIndex(x, y, std::uint8_t((x / 16) * 16 + y / 16));
    mine.save(cars / "car03.bmp");
    const auto archiveBefore = readBytes(cars / CarArchiveName);

    auto r = run({cars.string() + "/", "3", "car03.bmp"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(readBytes(cars / CarArchiveName), archiveBefore);
    // With all pictures gone, including the one just inserted, the next extraction can only get
    // them from the archive.
    for (int slot = 0; slot < CarSlots; ++slot)
        fs::remove(cars / carFileName(slot));
    ASSERT_EQ(run({cars.string() + "/", "all"}).exitCode, 0);
    // A picture already in the game's shape must come back byte for byte, without a new palette or
    // any scaling.
    EXPECT_EQ(readBytes(cars / "car03.bmp"), mine.encode());
    EXPECT_EQ(readBytes(cars / "car04.bmp"), untouched);
}

// A 24-bit picture of 300 by 100 has to be both scaled and reduced to a palette. Red grows with x
// and green with y, so the colour of a pixel tells which source pixel it came from.
TEST_F(CarTool, InsertBringsOtherPicturesToTheGameShape) {
    BmpImage big(300, 100, 24);
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 300; ++x)
            big.setColour(x, y, {std::uint8_t(x * 255 / 299), std::uint8_t(y * 2), 40});
    big.save(cars / "car11.bmp");
    ASSERT_EQ(run({cars.string(), "11", "car11.bmp"}).exitCode, 0);
    ASSERT_EQ(run({cars.string(), "all"}).exitCode, 0);
    const auto bytes = readBytes(cars / "car11.bmp");
    ASSERT_EQ(bytes.size(), 66614u);
    const BmpImage back = BmpImage::decode(bytes, "car11.bmp");
    EXPECT_EQ(back.bitsPerPixel(), 8);
    // Column 255 maps to 255 * 300 / 256 = 298, whose red is 298 * 255 / 299 = 254. The tolerance
    // of 12 leaves room for the reduction to 256 colours.
    EXPECT_NEAR(back.colour(255, 0).r, 254, 12); // scaled: source column 298 of 300
    EXPECT_NEAR(back.colour(0, 255).g, 198, 12); // source row 99 of 100
    // The middle column 128 maps to source column 150, so a picture that was cropped instead of
    // scaled would miss this value.
    EXPECT_NEAR(back.colour(128, 128).r, 150 * 255 / 299, 12);
}

// A file with the right name but the wrong content, and one that does not exist, both end with
// exit code 1 and leave the archive as it was.
TEST_F(CarTool, RefusesToInsertAFileThatIsNoBitmap) {
    test::writeText(cars / "car05.bmp", "this is no picture");
    const auto before = readBytes(cars / CarArchiveName);
    auto r = run({cars.string(), "5", "car05.bmp"});
    EXPECT_EQ(r.exitCode, 1);
    // The message has to name the file, so that a user can tell which picture was turned down.
    EXPECT_NE(r.err.find("car05.bmp"), std::string::npos) << r.err;
    EXPECT_EQ(readBytes(cars / CarArchiveName), before);
    // No car06.bmp was ever written: SetUp makes no pictures, and this test wrote only car05.bmp.
    auto missing = run({cars.string(), "6", "car06.bmp"});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_EQ(readBytes(cars / CarArchiveName), before);
}

TEST_F(CarTool, RefusesOtherCommandLinesWithoutTouchingAnything) {
    // A proper car03.bmp is in place, so the lines that name it are refused for their arguments
    // and not for want of a picture.
    BmpImage(256, 256, 8).save(cars / "car03.bmp");
    const auto before = readBytes(cars / CarArchiveName);
    const std::string d = cars.string();
    // Slots run from 0 to 11 and are written without a leading zero, "all" is lower case, and the
    // file name must belong to the slot: slot 3 does not take car04.bmp. "--help" counts only when
    // it stands alone.
    const std::vector<std::vector<std::string>> lines = {
        {},
        {d},
        {d, "ALL"},
        {d, "all", "extra"},
        {d, "3"},
        {d, "03", "car03.bmp"},
        {d, "12", "car12.bmp"},
        {d, "-1", "car-1.bmp"},
        {d, "3", "car04.bmp"},
        {d, " 3", "car03.bmp"},
        {d, "3", "car03.bmp", "x"},
        {"--help", "all"},
    };
    for (const auto& args : lines) {
        // The arguments are shown in brackets so that a blank, as in "[ 3]", can be seen in a
        // failure message.
        std::string shown;
        for (const auto& a : args)
            shown += "[" + a + "]";
        auto r = run(args);
        EXPECT_NE(r.exitCode, 0) << shown;
        EXPECT_NE(r.err, "") << shown;
    }
    EXPECT_EQ(readBytes(cars / CarArchiveName), before);
    // Only the picture made by the test is there, so no refused line extracted anything on its way
    // to the error.
    EXPECT_EQ(bitmapsIn(cars), std::set<std::string>{"car03.bmp"});
    // A well-formed command line on a folder that does not exist is a failure of the run, with
    // exit code 1 and the folder in the message.
    auto noArchive =
        test::runProgram(tool("f1rstex.exe"), {(tmp / "elsewhere").string(), "all"}, tmp.path());
    EXPECT_EQ(noArchive.exitCode, 1);
    EXPECT_NE(noArchive.err.find("elsewhere"), std::string::npos) << noArchive.err;
}

// Help goes to standard output and ends with 0, while the refusals tested above must write to
// standard error and end with another code.
TEST(StandinTools, HelpSaysEachIsAStandInAndNamesTheKnobs) {
    test::TempDir tmp;
    for (const char* name : {"f1rstex.exe", "f1rspal.exe", "f1tradv.exe"}) {
        auto r = test::runProgram(tool(name), {"--help"}, tmp.path());
        EXPECT_EQ(r.exitCode, 0) << name;
        EXPECT_NE(r.out.find("stand-in"), std::string::npos) << name;
        EXPECT_NE(r.out.find(name), std::string::npos) << name;
        for (const char* knob :
             {"GRIDWERK_STANDIN_LOG", "GRIDWERK_STANDIN_DELAY_MS", "GRIDWERK_STANDIN_FAIL"})
            EXPECT_NE(r.out.find(knob), std::string::npos) << name << " " << knob;
    }
}

TEST_F(CarTool, LogsEachRunWithItsFolderAndArgumentsIntact) {
    // The blank, semicolon and dollar sign would be split or expanded if the command line passed
    // through a shell unquoted. The log shows whether the name arrived whole.
    const fs::path odd = tmp / "my games; $HOME x";
    fs::create_directories(odd);
    writeCarFolder(odd);
    const fs::path log = tmp / "runs.log";
    const std::map<std::string, std::string> env = {{"GRIDWERK_STANDIN_LOG", log.string()}};
    ASSERT_EQ(test::runProgram(tool("f1rstex.exe"), {odd.string() + "/", "all"}, odd, env).exitCode,
              0);
    EXPECT_NE(run({cars.string(), "zz"}, env).exitCode, 0); // refused runs are logged too
    // One line per run, added at the end of the log: working directory, program path, then the
    // arguments as given, all separated by tabs. The first folder keeps its trailing slash because
    // it is logged before any clean-up.
    EXPECT_EQ(test::readText(log),
              odd.string() + "\t" + tool("f1rstex.exe").string() + "\t" + odd.string() +
                  "/\tall\n" + fs::path(cars).make_preferred().string() + "\t" +
                  tool("f1rstex.exe").string() + "\t" + cars.string() + "\tzz\n");
    EXPECT_TRUE(fs::is_regular_file(odd / "car11.bmp"));
}

// Each mode must leave the folder without pictures; they differ in how the run ends. "nowrite" is
// the awkward one for a caller, since it reports success with exit code 0.
TEST_F(CarTool, FailureKnobsEndTheRunWithoutWriting) {
    struct Knob {
        const char* mode;
        int exitCode;
        int signal;
    };
#ifdef _WIN32
    const Knob crash{"crash", 3, 0}; // abort() ends a Windows program with exit code 3
#else
    // A child ended by a signal has no exit code of its own; runProgram reports -1 and gives the
    // signal number separately.
    const Knob crash{"crash", -1, SIGABRT};
#endif
    for (const Knob& k : {Knob{"nowrite", 0, 0}, Knob{"exit1", 1, 0}, crash}) {
        auto r = run({cars.string(), "all"}, {{"GRIDWERK_STANDIN_FAIL", k.mode}});
        EXPECT_EQ(r.exitCode, k.exitCode) << k.mode;
        EXPECT_EQ(r.signal, k.signal) << k.mode;
        EXPECT_TRUE(bitmapsIn(cars).empty()) << k.mode;
    }
    // A mode the tool does not know is an error, so a misspelt setting cannot pass as a normal
    // run.
    EXPECT_NE(run({cars.string(), "all"}, {{"GRIDWERK_STANDIN_FAIL", "sometimes"}}).exitCode, 0);
    EXPECT_TRUE(bitmapsIn(cars).empty());
    // A delayed run still finishes its work.
    auto slow = run({cars.string(), "all"}, {{"GRIDWERK_STANDIN_DELAY_MS", "30"}});
    EXPECT_EQ(slow.exitCode, 0) << slow.err;
    EXPECT_EQ(bitmapsIn(cars).size(), 12u);
}

// ---- f1rspal.exe

constexpr Rgb Magenta{255, 0, 255};

// A 24-bit car picture of many colours with transparent magenta outside a disc.
BmpImage paintedCar(Rgb transparent) {
    // Inside the disc red is x and green is y, so no two pixels there share a colour: far more
    // colours than any palette holds, which forces a real reduction.
    BmpImage img(256, 256, 24);
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x) {
            int dx = x - 128, dy = y - 128;
            // The radius is 110 around (128, 128), with the edge itself inside: at (128, 18) the
            // sum is exactly 12100. The inner pixel that could equal a transparent colour would
            // sit at x = red, y = green, and for each colour used below that point lies outside
            // the disc.
            bool outside = dx * dx + dy * dy > 110 * 110;
            img.setColour(x, y,
                          outside
                              ? transparent
                              : Rgb{std::uint8_t(x), std::uint8_t(y), std::uint8_t((x * y) >> 8)});
        }
    return img;
}

// Depth is the number of bits that limits the colours used, from 4 to 8. The output file has 8
// bits per pixel at every depth.
struct ConvertCase {
    Rgb transparent;
    int depth;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ConvertCase. The casts to int make the colour parts print as numbers and not as characters.
void PrintTo(const ConvertCase& c, std::ostream* os) {
    *os << int(c.transparent.r) << "," << int(c.transparent.g) << "," << int(c.transparent.b)
        << " depth " << c.depth;
}

class PaletteTool : public ::testing::TestWithParam<ConvertCase> {};

// Checks one conversion from a 24-bit source, pixel by pixel, for the colour and depth of the
// case.
TEST_P(PaletteTool, ConvertsToEightBitsWithTheTransparentColourFirst) {
    const ConvertCase c = GetParam();
    test::TempDir tmp;
    const BmpImage src = paintedCar(c.transparent);
    src.save(tmp / "car03.bmp");
    // The tool takes the colour as three decimals with commas and no blanks, such as "255,0,255".
    const std::string rgb = std::to_string(c.transparent.r) + "," +
                            std::to_string(c.transparent.g) + "," + std::to_string(c.transparent.b);
    auto r = test::runProgram(
        tool("f1rspal.exe"), {"car03.bmp", "ncar03.bmp", rgb, std::to_string(c.depth)}, tmp.path());
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(readBytes(tmp / "car03.bmp"), src.encode()); // the input stays
    const auto bytes = readBytes(tmp / "ncar03.bmp");
    ASSERT_EQ(bytes.size(), 66614u);
    const BmpImage out = BmpImage::decode(bytes, "ncar03.bmp");
    ASSERT_EQ(out.bitsPerPixel(), 8);
    EXPECT_EQ(out.palette()[0], c.transparent);
    std::set<int> used;
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x) {
            used.insert(out.index(x, y));
            // Tested in both directions: each transparent pixel must get index 0, and no pixel of
            // the car may be rounded to it, or the car would show holes.
            ASSERT_EQ(out.index(x, y) == 0, src.colour(x, y) == c.transparent) << x << "," << y;
        }
    // For depth 6 the count, transparent index included, must be at most 64 and more than 32. The
    // lower limit catches a tool that ignores the depth and uses fewer colours than allowed.
    EXPECT_LE(used.size(), std::size_t{1} << c.depth);
    EXPECT_GT(used.size(), std::size_t{1} << (c.depth - 1));
}

// Takes in both ends of the depth range, 4 and 8, and transparent colours other than magenta.
// Black is a useful one, as it could be mixed up with unused palette entries.
INSTANTIATE_TEST_SUITE_P(Options, PaletteTool,
                         ::testing::Values(ConvertCase{Magenta, 4}, ConvertCase{Magenta, 6},
                                           ConvertCase{Magenta, 8}, ConvertCase{{0, 0, 0}, 5},
                                           ConvertCase{{12, 200, 7}, 7}));

// The source already has a palette and still has to be cut down, here to the 16 colours of depth
// 4. The input is named in host form and the output with backslashes, both as full paths.
TEST(PaletteToolLines, AcceptsEightBitInputAndHostPaths) {
    test::TempDir tmp;
    const BmpImage eight = carLivery(2);
    eight.save(tmp / "car02.bmp");
    auto r = test::runProgram(tool("f1rspal.exe"),
                              {(tmp / "car02.bmp").string(),
                               backslashed((tmp / "ncar02.bmp").string()), "255,0,255", "4"},
                              tmp.path());
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const BmpImage out = BmpImage::load(tmp / "ncar02.bmp");
    std::set<int> used(out.pixels().begin(), out.pixels().end());
    EXPECT_LE(used.size(), 16u);
    EXPECT_EQ(out.width(), 256);
}

// Each line breaks one rule: the number of arguments, the form of the colour, a colour part above
// 255, or the depth, which must be 4 to 8 without a leading zero.
TEST(PaletteToolLines, RefusesOtherCommandLines) {
    test::TempDir tmp;
    // The input is a good picture, so the lines can only be refused for their arguments.
    paintedCar(Magenta).save(tmp / "car03.bmp");
    const std::vector<std::vector<std::string>> lines = {
        {"car03.bmp", "ncar03.bmp", "255,0,255"},
        {"car03.bmp", "ncar03.bmp", "255,0,255", "6", "x"},
        {"car03.bmp", "ncar03.bmp", "255,0", "6"},
        {"car03.bmp", "ncar03.bmp", "256,0,255", "6"},
        {"car03.bmp", "ncar03.bmp", "255, 0,255", "6"},
        {"car03.bmp", "ncar03.bmp", "255,0,255,1", "6"},
        {"car03.bmp", "ncar03.bmp", "255,0,255", "3"},
        {"car03.bmp", "ncar03.bmp", "255,0,255", "9"},
        {"car03.bmp", "ncar03.bmp", "255,0,255", "06"},
    };
    for (const auto& args : lines) {
        auto r = test::runProgram(tool("f1rspal.exe"), args, tmp.path());
        // The first line has three arguments, hence the size check before args[3] is read for the
        // message.
        EXPECT_NE(r.exitCode, 0) << args[2] << " " << (args.size() > 3 ? args[3] : "");
    }
    EXPECT_FALSE(fs::exists(tmp / "ncar03.bmp"));
    test::writeText(tmp / "car04.bmp", "no picture");
    // With correct arguments but an unreadable picture the exit code is 1, and not even an empty
    // output file may be left.
    auto bad = test::runProgram(tool("f1rspal.exe"), {"car04.bmp", "ncar04.bmp", "255,0,255", "6"},
                                tmp.path());
    EXPECT_EQ(bad.exitCode, 1);
    EXPECT_FALSE(fs::exists(tmp / "ncar04.bmp"));
}

// ---- f1tradv.exe

class TrackTool : public ::testing::Test {
  protected:
    // Gives each test its own circuit archive. As with the cars, the folder is also the working
    // directory of each run.
    void SetUp() override {
        fs::create_directories(circuits);
        writeCircuitFolder(circuits);
    }
    test::ProgramResult run(const std::vector<std::string>& args) {
        return test::runProgram(tool("f1tradv.exe"), args, circuits);
    }
    test::TempDir tmp;
    fs::path circuits = tmp / "F1RS/f1datab/Circuits";
};

// Runs through all circuits without clearing the folder, so the final count covers everything the
// loop wrote.
TEST_F(TrackTool, ExtractsTrackAndSkyAndOnlyTheTrackWhereThereIsNoSky) {
    for (int n = 1; n <= Circuits; ++n) {
        SCOPED_TRACE("circuit " + std::to_string(n));
        // Odd circuits get the folder in host form and even ones with backslashes, which covers
        // both without a second loop.
        auto r =
            run({n % 2 ? circuits.string() : backslashed(circuits.string()), std::to_string(n)});
        ASSERT_EQ(r.exitCode, 0) << r.err;
        const BmpImage track = BmpImage::load(circuits / trackFileName(n));
        EXPECT_EQ(track.bitsPerPixel(), 8);
        EXPECT_EQ(track.width(), TrackWidth);
        EXPECT_EQ(track.height(), TrackHeight);
        // Works both ways: a sky that exists must be written, and for a circuit without one no
        // file may appear.
        EXPECT_EQ(fs::exists(circuits / skyFileName(n)), circuitHasSky(n));
        if (circuitHasSky(n)) {
            const BmpImage sky = BmpImage::load(circuits / skyFileName(n));
            EXPECT_EQ(sky.bitsPerPixel(), 8);
            EXPECT_EQ(sky.width(), SkyWidth);
            EXPECT_EQ(sky.height(), SkyHeight);
            EXPECT_EQ(sky, skyStrip(n));
        }
        EXPECT_EQ(track, trackStrip(n));
    }
    EXPECT_FALSE(circuitHasSky(4));
    EXPECT_FALSE(circuitHasSky(13));
    // Sixteen tracks, and fourteen skies because circuits 4 and 13 have none.
    EXPECT_EQ(bitmapsIn(circuits).size(), 16u + 14u);
}

// Inserts a track and a sky for circuit 4 and reads them back, with the track of circuit 5 as the
// control that must not change.
TEST_F(TrackTool, InsertedPairComesBackFromTheNextExtraction) {
    ASSERT_EQ(run({circuits.string(), "5"}).exitCode, 0);
    const auto otherTrack = readBytes(circuits / "track05.bmp");
    BmpImage track(256, 512, 8), sky(32, 128, 24);
    for (int i = 0; i < 256; ++i)
        track.palette()[i] = {std::uint8_t(i), std::uint8_t(i / 2), 9};
    // The cast keeps the low eight bits, so rows 256 to 511 repeat rows 0 to 255. All 256 indices
    // occur in every row.
    for (int y = 0; y < 512; ++y)
        for (int x = 0; x < 256; ++x)
            track.setIndex(x, y, std::uint8_t(x ^ y));
    // Sixteen steps of green times sixteen of blue make exactly 256 colours. They just fit a
    // palette, which is why the colours can be asked to come back unchanged.
    for (int y = 0; y < 128; ++y)
        for (int x = 0; x < 32; ++x)
            sky.setColour(x, y,
                          {10, std::uint8_t(y / 8 * 16), std::uint8_t(x / 2 * 16)}); // 256 colours
    // Circuit 4 has no sky in the archive: inserting gives it one.
    track.save(circuits / "track04.bmp");
    sky.save(circuits / "skylin04.bmp");
    auto r = run({circuits.string() + "/", "4", "track04.bmp", "skylin04.bmp"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // Once these files are gone, the pictures read below must have come out of the archive.
    fs::remove(circuits / "track04.bmp");
    fs::remove(circuits / "skylin04.bmp");
    fs::remove(circuits / "track05.bmp");
    ASSERT_EQ(run({circuits.string(), "4"}).exitCode, 0);
    ASSERT_EQ(run({circuits.string(), "5"}).exitCode, 0);
    EXPECT_EQ(readBytes(circuits / "track04.bmp"), track.encode());
    const BmpImage skyBack = BmpImage::load(circuits / "skylin04.bmp");
    EXPECT_EQ(skyBack.bitsPerPixel(), 8); // stored with a palette, like the others
    // Colours are compared here and not file bytes, because the sky went in with 24 bits and comes
    // back with 8.
    for (int y = 0; y < 128; ++y)
        for (int x = 0; x < 32; ++x)
            ASSERT_EQ(skyBack.colour(x, y), sky.colour(x, y)) << x << "," << y;
    EXPECT_EQ(readBytes(circuits / "track05.bmp"), otherTrack);
}

// Covers lines refused for their arguments first, then well-formed lines whose pictures cannot be
// used. The archive must stay the same through both.
TEST_F(TrackTool, RefusesOtherCommandLinesAndBadFiles) {
    const auto before = readBytes(circuits / CircuitArchiveName);
    BmpImage(8, 8, 8).save(circuits / "track01.bmp");
    BmpImage(8, 8, 8).save(circuits / "skylin01.bmp");
    const std::string d = circuits.string();
    // Circuits run from 1 to 16 without a leading zero. An insertion needs both pictures, track
    // first, and each name must carry the number of the circuit.
    const std::vector<std::vector<std::string>> lines = {
        {d},
        {d, "0"},
        {d, "17"},
        {d, "01"},
        {d, "one"},
        {d, "1", "track01.bmp"},
        {d, "1", "track02.bmp", "skylin01.bmp"},
        {d, "1", "skylin01.bmp", "track01.bmp"},
        {d, "1", "track01.bmp", "skylin01.bmp", "x"},
    };
    for (const auto& args : lines) {
        auto r = run(args);
        EXPECT_NE(r.exitCode, 0) << args.size() << " " << (args.size() > 1 ? args[1] : "");
        EXPECT_NE(r.err, "");
    }
    test::writeText(circuits / "skylin02.bmp", "no picture");
    // The track is a readable picture and only the sky is bad, so this shows that the pair is
    // refused as a whole and the track is not stored alone.
    BmpImage(8, 8, 8).save(circuits / "track02.bmp");
    EXPECT_EQ(run({d, "2", "track02.bmp", "skylin02.bmp"}).exitCode, 1);
    EXPECT_EQ(run({d, "3", "track03.bmp", "skylin03.bmp"}).exitCode, 1); // missing files
    EXPECT_EQ(readBytes(circuits / CircuitArchiveName), before);
    // These are the four files the test wrote itself, so no refused line extracted a picture.
    EXPECT_EQ(bitmapsIn(circuits), (std::set<std::string>{"track01.bmp", "skylin01.bmp",
                                                          "track02.bmp", "skylin02.bmp"}));
}

} // namespace
} // namespace gw::sample
