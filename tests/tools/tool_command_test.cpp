/*
 * Pins the texts that the command builders give for the car and track tools, and follows a
 * ToolCommand through quoting and path mapping to the request a SystemToolHost would launch. The
 * launch tests only build a request, so no program is started. The last test covers the step from
 * a random number to a palette index, which has no tie to the commands.
 */
#include "platform/host_paths.h"
#include "tools/busy_flash.h"
#include "tools/tool_command.h"
#include "tools/tool_runner.h"

#include <gtest/gtest.h>

namespace gw {
namespace {

// Ends in a backslash on purpose: the builders pass it on unchanged as the folder argument, while
// the workdir comes out without it.
const std::string kCarDir = "C:\\F1RS\\f1datab\\voitures\\";

TEST(ToolCommandText, CarCommandsAsTheGameToolExpects) {
    auto extract = carExtractAllCommand(kCarDir);
    EXPECT_EQ(extract.text(),
              "C:\\F1RS\\f1datab\\voitures\\f1rstex.exe C:\\F1RS\\f1datab\\voitures\\ all");
    EXPECT_EQ(extract.workdir, "C:\\F1RS\\f1datab\\voitures");
    EXPECT_EQ(extract.windowTitle, "f1rstex");
    EXPECT_EQ(extract.style, WindowStyle::Hidden);

    EXPECT_EQ(carInsertCommand(kCarDir, 3, "car03.bmp").text(),
              "C:\\F1RS\\f1datab\\voitures\\f1rstex.exe C:\\F1RS\\f1datab\\voitures\\ 3 car03.bmp");
    EXPECT_EQ(
        carInsertCommand(kCarDir, 11, "car11.bmp").text(),
        "C:\\F1RS\\f1datab\\voitures\\f1rstex.exe C:\\F1RS\\f1datab\\voitures\\ 11 car11.bmp");
}

// The second blank belongs to the command text only. When the same command is split into arguments
// in the launch test below, it yields four arguments and no empty one between the picture and the
// colour.
TEST(ToolCommandText, ConvertHasTwoBlanksBeforeTheColour) {
    auto c = carConvertCommand(kCarDir, "car03.bmp", "255", "0", "255", "6");
    EXPECT_EQ(c.text(), "f1rspal.exe car03.bmp ncar03.bmp  255,0,255 6");
    EXPECT_EQ(c.workdir, "C:\\F1RS\\f1datab\\voitures");
    EXPECT_EQ(c.style, WindowStyle::NormalFocus);
    EXPECT_TRUE(c.windowTitle.empty());
}

TEST(ToolCommandText, TrackCommands) {
    const std::string circuits = "C:\\G\\f1datab\\Circuits";
    EXPECT_EQ(trackExtractCommand(circuits, 1).text(),
              "C:\\G\\f1datab\\Circuits\\f1tradv.exe C:\\G\\f1datab\\Circuits 1");
    EXPECT_EQ(trackExtractCommand(circuits, 16).text(),
              "C:\\G\\f1datab\\Circuits\\f1tradv.exe C:\\G\\f1datab\\Circuits 16");
    auto ins = trackInsertCommand(circuits, 10, "track10.bmp", "skylin10.bmp");
    EXPECT_EQ(ins.text(), "C:\\G\\f1datab\\Circuits\\f1tradv.exe C:\\G\\f1datab\\Circuits 10 "
                          "track10.bmp skylin10.bmp");
    EXPECT_EQ(ins.workdir, circuits);
    EXPECT_EQ(ins.windowTitle, "f1tradv");
}

TEST(QuoteWindowsArgument, BlanksQuotedAndClosingBackslashesDoubled) {
    struct {
        const char *in, *out;
    } cases[] = {
        {"C:\\F1RS\\f1datab\\voitures\\", "C:\\F1RS\\f1datab\\voitures\\"},
        {"C:\\Program Files\\F1RS\\f1datab\\voitures\\",
         "\"C:\\Program Files\\F1RS\\f1datab\\voitures\\\\\""},
        {"C:\\Program Files\\F1RS\\f1datab\\Circuits",
         "\"C:\\Program Files\\F1RS\\f1datab\\Circuits\""},
        {"", "\"\""},
        {"a\"b", "\"a\\\"b\""},
        {"x\\\"y", "\"x\\\\\\\"y\""},
    };
    for (auto& c : cases)
        EXPECT_EQ(quoteWindowsArgument(c.in), c.out) << c.in;
}

#ifndef _WIN32 // On Windows every tool gets the game's own texts; there are no native stand-ins.
TEST(LaunchRequest, NativeProgramsGetHostPathsAndABareNameIsFoundInTheWorkdir) {
    HostConfig cfg;
    cfg.addDrive("C=/games/c");
    HostPaths paths(cfg);
    SystemToolHost host(paths);
    auto r = host.launchRequest(carExtractAllCommand(kCarDir));
    EXPECT_EQ(r.program, std::filesystem::path("/games/c/F1RS/f1datab/voitures/f1rstex.exe"));
    ASSERT_EQ(r.args.size(), 2u);
    EXPECT_EQ(r.args[0], "/games/c/F1RS/f1datab/voitures/");
    EXPECT_EQ(r.args[1], "all");
    EXPECT_EQ(r.commandLine, carExtractAllCommand(kCarDir).text());

    // The program is a bare name here, so it is looked up in the mapped workdir. The command line
    // keeps the Windows text, two blanks included.
    auto conv = host.launchRequest(carConvertCommand(kCarDir, "car03.bmp", "255", "0", "255", "6"));
    EXPECT_EQ(conv.program, std::filesystem::path("/games/c/F1RS/f1datab/voitures/f1rspal.exe"));
    EXPECT_EQ(conv.args, (std::vector<std::string>{"car03.bmp", "ncar03.bmp", "255,0,255", "6"}));
    EXPECT_EQ(conv.commandLine, "f1rspal.exe car03.bmp ncar03.bmp  255,0,255 6");
}
#endif

TEST(LaunchRequest, CommandLineQuotesAFolderWithBlanks) {
    HostPaths paths(HostConfig{});
    SystemToolHost host(paths);
    auto r = host.launchRequest(
        carInsertCommand("C:\\Program Files\\F1RS\\f1datab\\voitures\\", 3, "car03.bmp"));
    EXPECT_EQ(r.commandLine, "\"C:\\Program Files\\F1RS\\f1datab\\voitures\\f1rstex.exe\" "
                             "\"C:\\Program Files\\F1RS\\f1datab\\voitures\\\\\" 3 car03.bmp");
}

TEST(BusyFlashIndex, RoundsTheRandomTimesFifteen) {
    // Times fifteen, 0.0333 gives 0.4995 and rounds to 0, while 0.0334 gives 0.501 and rounds to
    // 1. The half at 0.5, which is 7.5, goes to 8. The highest result is 15, the last of sixteen
    // colours.
    struct {
        double r;
        int index;
    } cases[] = {{0.0, 0},     {0.0333, 0},  {0.0334, 1},   {0.5, 8},
                 {0.9666, 14}, {0.9667, 15}, {0.999999, 15}};
    for (auto& c : cases)
        EXPECT_EQ(busyFlashIndex(c.r), c.index) << c.r;
    EXPECT_EQ(kPcPalette[13], (Rgb{255, 0, 255}));
    EXPECT_EQ(kPcPalette[7], (Rgb{192, 192, 192}));
}

} // namespace
} // namespace gw
