// The tool commands with the stand-in tools: the exact runs of --dry-run, and real runs
// whose effect shows in the tools' log and in the pictures they extract and store.

#include "bmp_image.h"
#include "cli_fixture.h"

#include <cstdio>
#include <filesystem>

namespace gw::test {
namespace fs = std::filesystem;
using sample::BmpImage;

namespace {

std::string numbered(const char* stem, int n) {
    // The longest name built here, skylin16.bmp, has 12 characters and fits easily; snprintf would
    // cut a longer one short. The number is padded to two digits, so 3 gives car03.bmp.
    char name[32];
    std::snprintf(name, sizeof name, "%s%02d.bmp", stem, n);
    return name;
}

// The working directory has no backslash at its end, while the folder passed to the car tool does;
// the expected texts depend on that difference.
const std::string kCarWork = kGameDir + "f1datab\\voitures";
const std::string kTex = kCarDir + "f1rstex.exe " + kCarDir;
const std::string kTradv = kCircuitsDir + "\\f1tradv.exe " + kCircuitsDir;

// The two lines that a dry run prints for one run. Plans of several runs are made by joining these
// texts in order.
std::string planned(const std::string& workdir, const std::string& command) {
    return "workdir: " + workdir + "\ncommand: " + command + "\n";
}

// A dry run's output without its "runs: " lines (the whole command lines, checked apart).
std::string withoutCommandLines(const std::string& out) {
    std::string kept;
    for (const std::string& line : linesOf(out))
        if (!line.starts_with("runs: "))
            kept += line + "\n";
    return kept;
}

// A picture with a different pixel, so a stored and re-extracted copy can be told apart.
void markPicture(const fs::path& file) {
    BmpImage img = BmpImage::load(file);
    for (int x = 0; x < 16; ++x)
        img.setIndex(x, 3, static_cast<std::uint8_t>(img.index(x, 3) + 1 + x));
    img.save(file);
}

} // namespace

class CliToolsTest : public CliTest {
  protected:
    void extractCars() {
        const ChildResult r = cli({"cars", "extract"});
        // ASSERT_EQ leaves only this helper when it fails; the calling test is marked as failed
        // but goes on.
        ASSERT_EQ(r.exitCode, 0) << r.err;
        // The log is removed so that toolRuns() afterwards counts only the runs of the command
        // under test.
        fs::remove(scratch() / "tools.log");
    }
};

TEST_F(CliToolsTest, DryRunPrintsEachRunsWorkdirAndCommandExactly) {
    // INSERT on a circuit needs both of its pictures; a dry run checks them too.
    writeText(circuitsDir() / "track10.bmp", "x");
    // The contents need not be a picture: the dry run accepts these one-letter files, and no tool
    // reads them.
    writeText(circuitsDir() / "skylin10.bmp", "x");
    std::string insertAll, extractAll;
    // Cars are numbered from 0 to 11, circuits below from 1 to 16.
    for (int row = 0; row < 12; ++row)
        insertAll +=
            planned(kCarWork, kTex + " " + std::to_string(row) + " " + numbered("car", row));
    for (int n = 1; n <= 16; ++n)
        extractAll += planned(kCircuitsDir, kTradv + " " + std::to_string(n));

    // --convert puts a run of f1rspal.exe before the insert, with colour 255,0,255 and depth 6
    // unless options say otherwise. The two spaces before the colour belong to the expected text.
    // No car pictures exist here, so planning a car insert does not depend on them.
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"cars", "extract"}, planned(kCarWork, kTex + " all")},
        {{"cars", "insert", "3"}, planned(kCarWork, kTex + " 3 car03.bmp")},
        {{"cars", "insert", "11"}, planned(kCarWork, kTex + " 11 car11.bmp")},
        {{"cars", "insert", "3", "--convert"},
         planned(kCarWork, "f1rspal.exe car03.bmp ncar03.bmp  255,0,255 6") +
             planned(kCarWork, kTex + " 3 car03.bmp")},
        {{"cars", "insert", "0", "--convert", "--transparent", "0,128,64", "--depth", "8"},
         planned(kCarWork, "f1rspal.exe car00.bmp ncar00.bmp  0,128,64 8") +
             planned(kCarWork, kTex + " 0 car00.bmp")},
        {{"cars", "insert-all"}, insertAll},
        {{"tracks", "extract", "1"}, planned(kCircuitsDir, kTradv + " 1")},
        {{"tracks", "extract", "16"}, planned(kCircuitsDir, kTradv + " 16")},
        {{"tracks", "extract-all"}, extractAll},
        {{"tracks", "insert", "10"},
         planned(kCircuitsDir, kTradv + " 10 track10.bmp skylin10.bmp")},
    };
    for (const auto& [args, expected] : cases) {
        auto withFlag = args;
        withFlag.push_back("--dry-run");
        const ChildResult r = cli(withFlag);
        EXPECT_EQ(r.exitCode, 0) << args[1] << "\n" << r.err;
        EXPECT_EQ(withoutCommandLines(r.out), expected) << args[0] << " " << args[1];
        // One whole command line after each run's command.
        const auto lines = linesOf(r.out);
        // Output comes in groups of three lines: workdir, command, runs. Whole command lines
        // therefore stand at indices 2, 5, 8 and so on, and nowhere else.
        for (std::size_t i = 0; i < lines.size(); ++i)
            EXPECT_EQ(lines[i].starts_with("runs: "), i % 3 == 2) << lines[i];
        EXPECT_EQ(r.err, "");
    }
    // Neither a logged run nor an extracted picture may exist after all these plans.
    EXPECT_TRUE(toolRuns().empty());
    EXPECT_FALSE(fs::exists(carDir() / "car00.bmp"));
}

TEST_F(CliToolsTest, DryRunPrintsTheWholeCommandLineThatWouldRun) {
    const std::string prefix = "WINEPREFIX=" + root().string() + " ";
    const std::string tex = "'" + (carDir() / "f1rstex.exe").string() + "'";
    // A native stand-in gets host paths, quoted where a shell would split them.
    const ChildResult native = cli({"cars", "insert", "3", "--dry-run"});
    ASSERT_EQ(native.exitCode, 0) << native.err;
    EXPECT_EQ(linesOf(native.out).at(2),
              "runs: " + prefix + tex + " '" + carDir().string() + "' 3 car03.bmp");

    // A Windows program runs through the launcher, with the game's own texts.
    const auto real = readBytes(carDir() / "f1rstex.exe");
    // A file that starts with "MZ" is treated as a Windows program, which is what brings the
    // launcher into the command line.
    writeText(carDir() / "f1rstex.exe", "MZ a Windows program");
    struct Case {
        std::vector<std::string> launcher;
        std::string words;
    };
    // Without the option the launcher is wine. A launcher of several words stays several words,
    // and a quoted path with a space in it stays one.
    const Case cases[] = {
        {{}, "wine"},
        {{"--tool-launcher", "flatpak-spawn --host wine"}, "flatpak-spawn --host wine"},
        {{"--tool-launcher", "'/opt/my wine/bin/wine' --debug"}, "'/opt/my wine/bin/wine' --debug"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = c.launcher;
        args.insert(args.end(), {"cars", "insert", "3", "--dry-run"});
        const ChildResult r = cli(args);
        ASSERT_EQ(r.exitCode, 0) << r.err;
        // The program is given by its host path, but its folder argument stays in the game's
        // Windows form, unlike in the native case above.
        EXPECT_EQ(linesOf(r.out).at(2), "runs: " + prefix + c.words + " " + tex +
                                            " 'C:\\Program Files\\F1RS\\f1datab\\voitures\\' 3 "
                                            "car03.bmp");
    }
    const ChildResult j = cli({"--json", "cars", "insert", "3", "--dry-run"});
    ASSERT_EQ(j.exitCode, 0) << j.err;
    const nlohmann::json run = jsonOf(j)["runs"][0];
    // The argv list holds plain words without shell quotes; only commandLine is quoted.
    EXPECT_EQ(run["argv"], (nlohmann::json{"wine", (carDir() / "f1rstex.exe").string(), kCarDir,
                                           "3", "car03.bmp"}));
    // The text form begins with "runs: ", six characters that the JSON value does not have.
    EXPECT_EQ(run["commandLine"],
              linesOf(cli({"cars", "insert", "3", "--dry-run"}).out).at(2).substr(6));
    writeBytes(carDir() / "f1rstex.exe", real);
    EXPECT_TRUE(toolRuns().empty());
}

TEST_F(CliToolsTest, DryRunJsonListsTheRuns) {
    const ChildResult r = cli({"--json", "tracks", "extract-all", "--dry-run"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const nlohmann::json j = jsonOf(r);
    EXPECT_EQ(j["dryRun"], true);
    ASSERT_EQ(j["runs"].size(), 16u);
    // Circuit n is planned at index n - 1, as circuits are counted from 1.
    for (int n = 1; n <= 16; ++n) {
        EXPECT_EQ(j["runs"][n - 1]["workdir"], kCircuitsDir);
        EXPECT_EQ(j["runs"][n - 1]["command"], kTradv + " " + std::to_string(n));
    }
    EXPECT_TRUE(toolRuns().empty());
}

TEST_F(CliToolsTest, CarsExtractWritesTheTwelvePictures) {
    const ChildResult r = cli({"--json", "cars", "extract"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const nlohmann::json j = jsonOf(r);
    EXPECT_EQ(j["dryRun"], false);
    ASSERT_EQ(j["runs"].size(), 1u);
    EXPECT_EQ(j["runs"][0]["command"], kTex + " all");
    // Progress goes to standard error, which leaves standard output as one JSON document.
    EXPECT_EQ(r.err, "run 1 of 1: " + kTex + " all\n");
    for (int row = 0; row < 12; ++row) {
        const BmpImage img = BmpImage::load(carDir() / numbered("car", row));
        EXPECT_EQ(img.width(), 256);
        EXPECT_EQ(img.bitsPerPixel(), 8);
        // That is 1078 bytes of headers and palette and 256 x 256 pixels of one byte each.
        EXPECT_EQ(fs::file_size(carDir() / numbered("car", row)), 66614u);
    }
    const auto runs = toolRuns();
    ASSERT_EQ(runs.size(), 1u);
    // A log entry starts with the working directory and the program, and the program's arguments
    // follow. Here those are the folder and "all".
    ASSERT_EQ(runs[0].size(), 4u);
    // The paths are compared as places on disk and not as text, so a different spelling of the
    // same folder passes.
    EXPECT_TRUE(fs::equivalent(runs[0][0], carDir()));
    EXPECT_TRUE(fs::equivalent(runs[0][2], carDir()));
    EXPECT_EQ(runs[0][3], "all");
}

TEST_F(CliToolsTest, AToolPastTheTimeLimitIsStoppedAndTheCommandFails) {
    const ChildResult r =
        cli({"--time-limit", "1", "cars", "extract"}, {{"GRIDWERK_STANDIN_FAIL", "hang"}});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find("Error  57 - f1rstex.exe was stopped"), std::string::npos) << r.err;
    EXPECT_FALSE(fs::exists(carDir() / "car00.bmp"));
    // Nothing is left running: the next command extracts normally.
    const ChildResult again = cli({"cars", "extract"});
    EXPECT_EQ(again.exitCode, 0) << again.err;
    EXPECT_TRUE(fs::exists(carDir() / "car00.bmp"));
}

TEST_F(CliToolsTest, AHungConversionIsStoppedAtTheTimeLimitAndNothingIsInserted) {
    extractCars();
    // Picture and archive are read before the command, since a stopped conversion must leave both
    // byte for byte as they were.
    const auto picture = readBytes(carDir() / "car03.bmp");
    const auto archive = readBytes(carDir() / "F1tdc.gar");
    const ChildResult r = cli({"--time-limit", "1", "cars", "insert", "3", "--convert"},
                              {{"GRIDWERK_STANDIN_FAIL", "hang"}});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find("Error  57 - f1rspal.exe was stopped"), std::string::npos) << r.err;
    EXPECT_EQ(toolRuns().size(), 1u); // the insert never started
    EXPECT_EQ(readBytes(carDir() / "car03.bmp"), picture);
    EXPECT_EQ(readBytes(carDir() / "F1tdc.gar"), archive);
    EXPECT_FALSE(fs::exists(carDir() / "ncar03.bmp"));
}

TEST_F(CliToolsTest, InsertAllRunsTheToolTwelveTimesAndStoresThePictures) {
    extractCars();
    // The changed pixels tell this picture from the one the archive already holds; without them
    // the comparison at the end would pass even if nothing had been stored.
    markPicture(carDir() / "car05.bmp");
    const auto marked = readBytes(carDir() / "car05.bmp");

    const ChildResult r = cli({"cars", "insert-all"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, "");
    const auto progress = linesOf(r.err);
    ASSERT_EQ(progress.size(), 12u);
    const auto runs = toolRuns();
    ASSERT_EQ(runs.size(), 12u);
    for (int row = 0; row < 12; ++row) {
        const auto& run = runs[static_cast<std::size_t>(row)];
        // An insert logs one entry more than an extraction, the picture's file name at the end.
        ASSERT_EQ(run.size(), 5u);
        EXPECT_TRUE(fs::equivalent(run[0], carDir()));
        EXPECT_EQ(fs::path(run[1]).filename(), "f1rstex.exe");
        EXPECT_TRUE(fs::equivalent(run[2], carDir()));
        EXPECT_EQ(run[3], std::to_string(row));
        EXPECT_EQ(run[4], numbered("car", row));
        // The runs are counted from 1 and the cars from 0, so car 0 appears as run 1 of 12.
        EXPECT_EQ(progress[static_cast<std::size_t>(row)],
                  "run " + std::to_string(row + 1) + " of 12: " + kTex + " " + std::to_string(row) +
                      " " + numbered("car", row));
    }

    // The archive now holds the marked picture: a fresh extraction gives it back.
    for (int row = 0; row < 12; ++row)
        fs::remove(carDir() / numbered("car", row));
    ASSERT_EQ(cli({"cars", "extract"}).exitCode, 0);
    EXPECT_EQ(readBytes(carDir() / "car05.bmp"), marked);
}

TEST_F(CliToolsTest, ConvertedInsertReplacesThePictureAndStoresIt) {
    extractCars();
    // The picture starts at 24 bits so that finding 8 afterwards proves a conversion. Its left 32
    // columns have the colour 255,0,255, which the command passes to the palette tool by default.
    BmpImage deep(256, 256, 24);
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x)
            deep.setColour(x, y,
                           x < 32 ? sample::Rgb{255, 0, 255}
                                  : sample::Rgb{std::uint8_t(x), std::uint8_t(y), 90});
    deep.save(carDir() / "car03.bmp");

    const ChildResult r = cli({"cars", "insert", "3", "--convert"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // One progress line for the conversion and one for the insert.
    EXPECT_EQ(linesOf(r.err).size(), 2u) << r.err;
    const BmpImage converted = BmpImage::load(carDir() / "car03.bmp");
    EXPECT_EQ(converted.bitsPerPixel(), 8);
    // The converted file is written as ncar03.bmp first and then takes the place of car03.bmp, so
    // the intermediate name must be gone.
    EXPECT_FALSE(fs::exists(carDir() / "ncar03.bmp"));

    const auto runs = toolRuns();
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_TRUE(fs::equivalent(runs[0][0], carDir()));
    EXPECT_EQ(fs::path(runs[0][1]).filename(), "f1rspal.exe");
    // Skipping two entries leaves the arguments of the palette tool, which gets no folder. For the
    // insert below three are skipped, because its first argument is the folder.
    EXPECT_EQ(std::vector<std::string>(runs[0].begin() + 2, runs[0].end()),
              (std::vector<std::string>{"car03.bmp", "ncar03.bmp", "255,0,255", "6"}));
    EXPECT_EQ(fs::path(runs[1][1]).filename(), "f1rstex.exe");
    EXPECT_EQ(std::vector<std::string>(runs[1].begin() + 3, runs[1].end()),
              (std::vector<std::string>{"3", "car03.bmp"}));

    // The command waited for the insert: the archive already holds the converted picture.
    const auto bytes = readBytes(carDir() / "car03.bmp");
    // With the file deleted, the next extraction can only get the picture from the archive.
    fs::remove(carDir() / "car03.bmp");
    ASSERT_EQ(cli({"cars", "extract"}).exitCode, 0);
    EXPECT_EQ(readBytes(carDir() / "car03.bmp"), bytes);
}

TEST_F(CliToolsTest, AConversionThatWritesNothingLeavesThePictureAndInsertsNothing) {
    extractCars();
    const auto before = readBytes(carDir() / "car07.bmp");
    const ChildResult r =
        cli({"cars", "insert", "7", "--convert"}, {{"GRIDWERK_STANDIN_FAIL", "nowrite"}});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find("Error  53 - "), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("ncar07.bmp"), std::string::npos) << r.err;
    EXPECT_EQ(readBytes(carDir() / "car07.bmp"), before);
    // The one logged run is the conversion; going on to the insert would have stored the
    // unconverted picture.
    ASSERT_EQ(toolRuns().size(), 1u);
    EXPECT_EQ(fs::path(toolRuns()[0][1]).filename(), "f1rspal.exe");
}

TEST_F(CliToolsTest, TracksExtractAllRunsSixteenTimesAndWritesThePictures) {
    const ChildResult r = cli({"tracks", "extract-all"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(linesOf(r.err).size(), 16u);
    const auto runs = toolRuns();
    ASSERT_EQ(runs.size(), 16u);
    // Skies are counted rather than required for each circuit, because an extraction may rightly
    // give none.
    int skies = 0;
    for (int n = 1; n <= 16; ++n) {
        const auto& run = runs[static_cast<std::size_t>(n - 1)];
        ASSERT_EQ(run.size(), 4u);
        EXPECT_TRUE(fs::equivalent(run[0], circuitsDir()));
        EXPECT_EQ(fs::path(run[1]).filename(), "f1tradv.exe");
        EXPECT_TRUE(fs::equivalent(run[2], circuitsDir()));
        EXPECT_EQ(run[3], std::to_string(n));
        EXPECT_GT(BmpImage::load(circuitsDir() / numbered("track", n)).width(), 0) << n;
        if (fs::exists(circuitsDir() / numbered("skylin", n))) {
            EXPECT_GT(BmpImage::load(circuitsDir() / numbered("skylin", n)).width(), 0) << n;
            ++skies;
        }
    }
    // The sample leaves a few circuits without a sky; most have one.
    EXPECT_GE(skies, 12);
    EXPECT_TRUE(fs::exists(circuitsDir() / "skylin01.bmp"));
}

TEST_F(CliToolsTest, TrackInsertStoresTheCircuitsPictures) {
    // This extraction gives the insert both pictures it needs, the track and its sky.
    ASSERT_EQ(cli({"tracks", "extract", "10"}).exitCode, 0);
    ASSERT_EQ(toolRuns().size(), 1u);
    EXPECT_EQ(toolRuns()[0].back(), "10");
    markPicture(circuitsDir() / "track10.bmp");
    const auto marked = readBytes(circuitsDir() / "track10.bmp");

    const ChildResult r = cli({"tracks", "insert", "10"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const auto runs = toolRuns();
    // The log was not cleared, so entry 0 is the extraction and entry 1 the insert.
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_TRUE(fs::equivalent(runs[1][0], circuitsDir()));
    EXPECT_EQ(std::vector<std::string>(runs[1].begin() + 3, runs[1].end()),
              (std::vector<std::string>{"10", "track10.bmp", "skylin10.bmp"}));

    fs::remove(circuitsDir() / "track10.bmp");
    ASSERT_EQ(cli({"tracks", "extract", "10"}).exitCode, 0);
    // The file was deleted before this extraction, so matching bytes prove that the archive took
    // the marked picture.
    EXPECT_EQ(readBytes(circuitsDir() / "track10.bmp"), marked);
}

TEST_F(CliToolsTest, TrackInsertWithoutBothPicturesIsRefused) {
    // No circuit has been extracted in this test, so the pictures are not there and the command
    // stops before it starts the tool.
    const ChildResult r = cli({"tracks", "insert", "2"});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.err.rfind("Error  53 - No image selected. Open a Track bitmap first", 0), 0u)
        << r.err;
    EXPECT_NE(r.err.find("track02.bmp"), std::string::npos) << r.err;
    EXPECT_TRUE(toolRuns().empty());
}

TEST_F(CliToolsTest, AWindowsProgramRunsThroughTheToolLauncherWithTheGamesTexts) {
    // A tool that is a Windows executable; the launcher here is a stand-in that only logs,
    // so the archive stays as it was and the insertion fails for it.
    writeText(carDir() / "f1rstex.exe", std::string("MZ") + std::string(200, '\0'));
    const fs::path launcher = binDir() / "f1tradv.exe";
    const ChildResult r = cli({"--tool-launcher", launcher.string(), "cars", "insert", "4"});
    EXPECT_EQ(r.exitCode, 1) << r.err;
    EXPECT_NE(r.err.find("Error  75 - Path/File access error (f1rstex.exe ran but did not write "
                         "F1tdc.gar in " +
                         kCarDir + ": it is as it was before the run; its command was " + kTex +
                         " 4 car04.bmp)"),
              std::string::npos)
        << r.err;
    const auto runs = toolRuns();
    ASSERT_EQ(runs.size(), 1u);
    // The launcher adds an entry: working directory, launcher, the tool's path, then the tool's
    // own three arguments.
    ASSERT_EQ(runs[0].size(), 6u);
    EXPECT_TRUE(fs::equivalent(runs[0][0], carDir()));
    EXPECT_EQ(runs[0][1], launcher.string());
    EXPECT_TRUE(fs::equivalent(runs[0][2], carDir() / "f1rstex.exe"));
    // These are compared as text, because the folder must reach the tool in the game's Windows
    // form and not as a host path.
    EXPECT_EQ(std::vector<std::string>(runs[0].begin() + 3, runs[0].end()),
              (std::vector<std::string>{kCarDir, "4", "car04.bmp"}));
}

TEST_F(CliToolsTest, AMissingToolFailsBeforeAnythingRuns) {
    fs::remove(carDir() / "f1rstex.exe");
    fs::remove(circuitsDir() / "f1tradv.exe");
    // The two commands that need many runs are included to show that the check for the tool comes
    // before the first run.
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"cars", "insert-all"}, "f1rstex.exe"},
        {{"cars", "extract"}, "f1rstex.exe"},
        {{"tracks", "extract-all"}, "f1tradv.exe"},
    };
    for (const auto& [args, tool] : cases) {
        const ChildResult r = cli(args);
        EXPECT_EQ(r.exitCode, 1) << args[1];
        EXPECT_EQ(r.err.find("Error  53 - "), r.err.find("Error")) << r.err;
        EXPECT_NE(r.err.find(tool), std::string::npos) << r.err;
        EXPECT_EQ(r.out, "");
    }
    EXPECT_TRUE(toolRuns().empty());
}

} // namespace gw::test

namespace gw::test {

// A tool that runs but writes nothing: each command fails with exit 1, naming the tool, its
// command text and what it did not write, and stops at the first such run.
TEST_F(CliToolsTest, AToolThatWritesNothingMakesTheCommandFail) {
    // The messages about a missing track picture end the folder with a backslash; the one about an
    // insert that changed nothing does not.
    const std::string circuits = kCircuitsDir + "\\";
    struct Case {
        std::vector<std::string> args;
        bool extractFirst; ///< the pictures of an earlier extraction are there
        std::string error; ///< the last line on standard error
        std::size_t runs;
    };
    // The number depends on what was there before: 53 if the expected file does not exist after
    // the run, 75 if it exists but did not change. The commands with many runs stop at their
    // first, so insert-all names car00.bmp and extract-all names circuit 1.
    const Case cases[] = {
        {{"cars", "extract"},
         false,
         "Error  53 - File not found (f1rstex.exe ran but did not write car00.bmp to car11.bmp "
         "in " +
             kCarDir + ": they are not there; its command was " + kTex + " all)",
         1},
        {{"cars", "extract"},
         true,
         "Error  75 - Path/File access error (f1rstex.exe ran but did not write car00.bmp to "
         "car11.bmp in " +
             kCarDir + ": they are as they were before the run; its command was " + kTex + " all)",
         1},
        {{"cars", "insert", "3"},
         true,
         "Error  75 - Path/File access error (f1rstex.exe ran but did not write F1tdc.gar in " +
             kCarDir + ": it is as it was before the run; its command was " + kTex +
             " 3 car03.bmp)",
         1},
        {{"cars", "insert-all"},
         true,
         "Error  75 - Path/File access error (f1rstex.exe ran but did not write F1tdc.gar in " +
             kCarDir + ": it is as it was before the run; its command was " + kTex +
             " 0 car00.bmp)",
         1},
        {{"tracks", "extract", "5"},
         false,
         "Error  53 - File not found (f1tradv.exe ran but did not write track05.bmp in " +
             circuits + ": it is not there; its command was " + kTradv + " 5)",
         1},
        {{"tracks", "extract-all"},
         false,
         "Error  53 - File not found (f1tradv.exe ran but did not write track01.bmp in " +
             circuits + ": it is not there; its command was " + kTradv + " 1)",
         1},
        {{"tracks", "insert", "5"},
         true,
         "Error  75 - Path/File access error (f1tradv.exe ran but changed no file in " +
             kCircuitsDir + "; its command was " + kTradv + " 5 track05.bmp skylin05.bmp)",
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args[0] + " " + c.args[1]);
        // The cases share one installation, so pictures left by an earlier case must go; otherwise
        // a case that expects "not there" would find them.
        for (const auto& f : fs::directory_iterator(carDir()))
            if (f.path().extension() == ".bmp")
                fs::remove(f.path());
        fs::remove(circuitsDir() / "track05.bmp");
        fs::remove(circuitsDir() / "track01.bmp");
        if (c.extractFirst) {
            // These extractions run without the failure variable and so write their pictures. The
            // log is deleted after them, which keeps them out of the count.
            ASSERT_EQ(cli({"cars", "extract"}).exitCode, 0);
            ASSERT_EQ(cli({"tracks", "extract", "5"}).exitCode, 0);
        }
        fs::remove(scratch() / "tools.log");
        const auto archive = readBytes(carDir() / "F1tdc.gar");
        const ChildResult r = cli(c.args, {{"GRIDWERK_STANDIN_FAIL", "nowrite"}});
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_EQ(r.out, "");
        // Progress lines come before it on standard error, so only the last line is compared with
        // the message.
        EXPECT_EQ(linesOf(r.err).back(), c.error);
        EXPECT_EQ(toolRuns().size(), c.runs);
        // A failed command must leave the car archive unchanged, whichever tool it ran.
        EXPECT_EQ(readBytes(carDir() / "F1tdc.gar"), archive);
    }
}

} // namespace gw::test
