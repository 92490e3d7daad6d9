// The game's tools run in the game's own Wine prefix: a recording launcher notes the
// WINEPREFIX and the arguments it was started with, whether the prefix was given with
// --prefix, by a --windows-dir inside it, by WINEPREFIX, or found among the launchers'
// prefixes; and a --tool-launcher command line reaches the launcher split into its words.

#include "cli_fixture.h"

#include <filesystem>
#include <fstream>

namespace gw::test {
namespace fs = std::filesystem;

class CliWorldTest : public CliTest {
  protected:
    void SetUp() override {
        CliTest::SetUp();
        if (HasFatalFailure())
            return;
        // The game's car tool is a Windows program, so it goes through the launcher.
        writeText(carDir() / "f1rstex.exe", std::string("MZ") + std::string(200, '\0'));
        fs::create_directories(launchers());
        writeRecorder(launchers() / "record");
        writeRecorder(launchers() / "wine"); // the default launcher, found in PATH
    }

    fs::path launchers() const { return scratch() / "launchers"; }
    fs::path launchLog() const { return scratch() / "launches.log"; }

    // A launcher that notes WINEPREFIX and its arguments (tab-separated), then does the
    // insertion's part by touching the car archive, as the real tool changes it.
    void writeRecorder(const fs::path& file) const {
        {
            std::ofstream out(file);
            out << "#!/bin/sh\n"
                << "log='" << launchLog().string() << "'\n"
                << "printf '%s' \"${WINEPREFIX-<unset>}\" >>\"$log\"\n"
                << "for a in \"$@\"; do printf '\\t%s' \"$a\" >>\"$log\"; done\n"
                << "printf '\\n' >>\"$log\"\n"
                << "touch '" << (carDir() / "F1tdc.gar").string() << "'\n";
        }
        fs::permissions(file, fs::perms::owner_all, fs::perm_options::add);
    }

    std::vector<std::vector<std::string>> launches() const {
        std::vector<std::vector<std::string>> out;
        if (fs::exists(launchLog()))
            for (const std::string& line : linesOf(readText(launchLog())))
                if (!line.empty())
                    out.push_back(fieldsOf(line));
        return out;
    }

    // gridwerk-cli with exactly these options, the launchers first in PATH, HOME `home`.
    ChildResult run(const std::vector<std::string>& args, const fs::path& home,
                    std::map<std::string, std::string> env = {}) const {
        std::map<std::string, std::string> e{
            {"HOME", home.string()},
            {"PATH", launchers().string() + ":" + std::string(std::getenv("PATH"))},
            {"WINEPREFIX", ""},
            {"GRIDWERK_WINDOWS_DIR", ""},
            {"GRIDWERK_TOOL_LAUNCHER", ""},
            {"GRIDWERK_STANDIN_LOG", (scratch() / "tools.log").string()},
            {"XDG_CONFIG_HOME", ""},
            {"XDG_DATA_HOME", ""}};
        for (const auto& [k, v] : env)
            e[k] = v;
        return runChild(binDir() / "gridwerk-cli", args, e, scratch());
    }
};

TEST_F(CliWorldTest, TheToolRunsWithTheWinePrefixOfTheWorldHoweverItWasGiven) {
    // A home with a prefix of its own, so that each way of giving the world is seen to win
    // over what discovery would find; and one with only the sample's prefix in it.
    const fs::path busyHome = scratch() / "busy-home";
    writeGamePrefix(busyHome / ".wine", "C:\\Other\\F1RS\\");
    const fs::path lutrisHome = scratch() / "lutris-home";
    fs::create_directories(lutrisHome / "Games");
    fs::create_directory_symlink(root(), lutrisHome / "Games" / "f1rs");

    struct Case {
        const char* name;
        std::vector<std::string> options;
        fs::path home;
        std::map<std::string, std::string> env;
        fs::path prefix;
    };
    const Case cases[] = {
        {"--prefix", {"--prefix", root().string()}, busyHome, {}, root()},
        {"--windows-dir in the prefix",
         {"--windows-dir", windowsDir().string()},
         busyHome,
         {},
         root()},
        {"--windows-dir over WINEPREFIX",
         {"--windows-dir", windowsDir().string()},
         busyHome,
         {{"WINEPREFIX", (busyHome / ".wine").string()}},
         root()},
        {"WINEPREFIX", {}, busyHome, {{"WINEPREFIX", root().string()}}, root()},
        {"GRIDWERK_WINDOWS_DIR in the prefix",
         {},
         busyHome,
         {{"GRIDWERK_WINDOWS_DIR", windowsDir().string()}},
         root()},
        {"discovery", {}, lutrisHome, {}, lutrisHome / "Games" / "f1rs"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(launchLog());
        std::vector<std::string> args = c.options;
        args.insert(args.end(), {"cars", "insert", "4"});
        const ChildResult r = run(args, c.home, c.env);
        ASSERT_EQ(r.exitCode, 0) << r.err;
        const auto l = launches();
        ASSERT_EQ(l.size(), 1u);
        EXPECT_EQ(l[0], (std::vector<std::string>{c.prefix.string(),
                                                  (c.prefix / "drive_c/Program Files/F1RS/f1datab/"
                                                              "voitures/f1rstex.exe")
                                                      .string(),
                                                  kCarDir, "4", "car04.bmp"}));
    }
}

TEST_F(CliWorldTest, TheToolLauncherIsACommandLineSplitIntoItsWords) {
    const fs::path recorder = launchers() / "record";
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {recorder.string(), {}},
        {"record --host 'two words' \"and \\\"quoted\\\"\" $HOME", // found in PATH; no expansion
         {"--host", "two words", "and \"quoted\"", "$HOME"}},
    };
    for (const auto& [launcher, words] : cases) {
        SCOPED_TRACE(launcher);
        for (const bool fromEnvironment : {false, true}) {
            fs::remove(launchLog());
            std::vector<std::string> args{"--prefix", root().string()};
            std::map<std::string, std::string> env;
            if (fromEnvironment)
                env["GRIDWERK_TOOL_LAUNCHER"] = launcher;
            else
                args.insert(args.end(), {"--tool-launcher", launcher});
            args.insert(args.end(), {"cars", "insert", "4"});
            const ChildResult r = run(args, scratch() / "home", env);
            ASSERT_EQ(r.exitCode, 0) << r.err;
            ASSERT_EQ(launches().size(), 1u);
            std::vector<std::string> expected{root().string()};
            expected.insert(expected.end(), words.begin(), words.end());
            expected.insert(expected.end(),
                            {(carDir() / "f1rstex.exe").string(), kCarDir, "4", "car04.bmp"});
            EXPECT_EQ(launches()[0], expected);
        }
    }
}

TEST_F(CliWorldTest, BadWorldOptionsAreUsageErrorsAndStartNothing) {
    const fs::path other = scratch() / "other";
    writeGamePrefix(other);
    const std::vector<std::string> cases[] = {
        {"--tool-launcher", "wine 'open", "cars", "extract"},
        {"--tool-launcher", "  ", "cars", "extract"},
        {"--prefix", root().string(), "--windows-dir", (other / "drive_c/windows").string(), "cars",
         "extract"},
    };
    for (const auto& args : cases) {
        const ChildResult r = run(args, scratch() / "home");
        EXPECT_EQ(r.exitCode, 2) << args[1] << "\n" << r.err;
        EXPECT_NE(r.err.find("Invalid procedure call or argument"), std::string::npos) << r.err;
    }
    const ChildResult missing =
        run({"--prefix", (scratch() / "nowhere").string(), "locate"}, scratch() / "home");
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_EQ(missing.err.rfind("Error  76 - Path not found (the Wine prefix ", 0), 0u)
        << missing.err;
    EXPECT_TRUE(launches().empty());
    EXPECT_TRUE(toolRuns().empty());
}

} // namespace gw::test
