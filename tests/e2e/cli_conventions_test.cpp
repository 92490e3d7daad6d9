// What users of command-line tools expect of gridwerk-cli: help and help COMMAND, unknown
// commands named, the global options and environment in every command's help, failures as
// JSON under --json, every file of wave-info reported, locate failing on a missing game
// folder, ranges said as written, and standard output that cannot be written a failure.

#include "cli_fixture.h"
#include "platform/failure.h"

#include <algorithm>
#include <filesystem>
#include <regex>

namespace gw::test {
namespace fs = std::filesystem;

namespace {

// Puts one blank between words, so {"cars", "insert"} becomes "cars insert". The tests use the
// result as the trace of a failing case and as the command part of the expected usage line.
std::string joined(const std::vector<std::string>& words) {
    std::string s;
    for (const std::string& w : words)
        s += (s.empty() ? "" : " ") + w;
    return s;
}

// The names listed under "Subcommands:" in a help text.
std::vector<std::string> commandsIn(const std::string& help) {
    std::vector<std::string> names;
    bool in = false;
    for (const std::string& line : linesOf(help)) {
        if (line == "Subcommands:") {
            in = true;
            continue;
        }
        // An empty line counts as the end only once the heading was seen. Without this stop, the
        // indented entries of later sections, such as "  --json" under the global options, would
        // be taken for commands.
        if (in && line.empty())
            break;
        // A name starts right after two blanks; a third blank marks a continued description and is
        // skipped. For "  cars  Text" the next blank is at 6, so substr takes 4 characters. A name
        // with nothing after it works too: find gives npos, and substr cuts the huge length at the
        // line's end.
        if (in && line.size() > 2 && line[2] != ' ')
            names.push_back(line.substr(2, line.find(' ', 2) - 2));
    }
    return names;
}

} // namespace

// Asks for each command's help in both forms through cliBare, so no --prefix is added, and
// compares the two outputs whole.
TEST_F(CliTest, HelpShowsTheProgramsHelpOrACommandsAsItsHelpOptionDoes) {
    const ChildResult top = cliBare({"help"});
    ASSERT_EQ(top.exitCode, 0) << top.err;
    EXPECT_EQ(top.out, cliBare({"--help"}).out);
    EXPECT_NE(top.out.find("Usage: gridwerk-cli"), std::string::npos);
    // A mix of shapes: single commands, a group alone, commands inside a group, and help asked
    // about itself.
    const std::vector<std::vector<std::string>> commands = {
        {"sound-set"}, {"wave-info"}, {"cars"}, {"cars", "insert"}, {"tracks", "extract-all"},
        {"help"}};
    for (const auto& command : commands) {
        SCOPED_TRACE(joined(command));
        // {"cars", "insert"} is run as "help cars insert" and as "cars insert --help".
        std::vector<std::string> asHelp{"help"};
        asHelp.insert(asHelp.end(), command.begin(), command.end());
        std::vector<std::string> asOption = command;
        asOption.push_back("--help");
        const ChildResult viaHelp = cliBare(asHelp);
        const ChildResult viaOption = cliBare(asOption);
        EXPECT_EQ(viaHelp.exitCode, 0) << viaHelp.err;
        EXPECT_EQ(viaOption.exitCode, 0) << viaOption.err;
        EXPECT_EQ(viaHelp.out, viaOption.out);
        // Equal texts alone would also pass if both forms printed the program's general help, so
        // the usage line must name the command as well.
        EXPECT_NE(viaHelp.out.find("Usage: gridwerk-cli " + joined(command)), std::string::npos)
            << viaHelp.out;
    }
}

TEST_F(CliTest, AnUnknownCommandIsNamed) {
    // Each case pairs the arguments with the name the message must give. The name keeps the group
    // but drops options between the words: "tracks --json frobnicate 3" is reported as "tracks
    // frobnicate". An option's separate value, the 5 after --time-limit, must not be mistaken for
    // the command.
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"frobnicate"}, "frobnicate"},
        {{"--json", "frobnicate"}, "frobnicate"},
        {{"--time-limit", "5", "frobnicate"}, "frobnicate"},
        {{"--drive=D=/nothing", "frobnicate", "locate"}, "frobnicate"},
        {{"cars", "frobnicate"}, "cars frobnicate"},
        {{"tracks", "--json", "frobnicate", "3"}, "tracks frobnicate"},
        {{"help", "frobnicate"}, "frobnicate"},
        {{"help", "cars", "frobnicate"}, "cars frobnicate"},
    };
    for (const auto& [args, name] : cases) {
        SCOPED_TRACE(joined(args));
        const ChildResult r = cli(args);
        EXPECT_EQ(r.exitCode, 2);
        // Standard output stays empty for a usage error unless --json was given; then it carries
        // the same wording without the program's name in front.
        if (std::find(args.begin(), args.end(), "--json") == args.end()) {
            EXPECT_EQ(r.out, "");
        } else {
            EXPECT_EQ(jsonOf(r)["error"]["description"], "unknown command '" + name + "'");
        }
        EXPECT_EQ(linesOf(r.err).at(0), "gridwerk-cli: unknown command '" + name + "'");
        // The general complaint about a missing subcommand would hide the real cause, so it may
        // not appear even beside the right message.
        EXPECT_EQ(r.err.find("A subcommand is required"), std::string::npos) << r.err;
    }
}

TEST_F(CliTest, AnUnknownOptionIsNamed) {
    // The unknown option stands before the command, after it, between a group and its command, and
    // behind a complete command. The reported name ends before "=", so "--bogus=3" is named
    // "--bogus".
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"--bogus"}, "--bogus"},
        {{"--bogus", "locate"}, "--bogus"},
        {{"locate", "--bogus"}, "--bogus"},
        {{"--bogus=3", "cars", "extract"}, "--bogus"},
        {{"cars", "--frob", "insert", "3"}, "--frob"},
        {{"--time-limit", "5", "cars", "insert", "3", "-q"}, "-q"},
    };
    for (const auto& [args, name] : cases) {
        SCOPED_TRACE(joined(args));
        const ChildResult r = cli(args);
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(linesOf(r.err).at(0), "gridwerk-cli: unknown option '" + name + "'") << r.err;
        EXPECT_EQ(r.err.find("A subcommand is required"), std::string::npos) << r.err;
    }
    // Some cases hold an otherwise complete "cars insert 3". The log covers the whole loop, so an
    // empty one shows that the refusal came before any tool was started.
    EXPECT_TRUE(toolRuns().empty());
}

TEST_F(CliTest, EveryCommandsHelpShowsTheGlobalOptionsAndTheEnvironment) {
    const std::vector<std::string> globals = {"--windows-dir", "--drive", "--tool-launcher",
                                              "--json", "--time-limit"};
    const std::vector<std::string> environment = {"WINEPREFIX", "GRIDWERK_WINDOWS_DIR",
                                                  "GRIDWERK_TOOL_LAUNCHER"};
    // Every command the program's help lists, and every command of each group.
    std::vector<std::vector<std::string>> commands;
    const std::string top = cliBare({"help"}).out;
    for (const std::string& env : environment)
        EXPECT_NE(top.find(env), std::string::npos) << env;
    // The commands come from the help texts themselves, so a newly added one is checked without
    // touching this test. A group is entered both alone and with each of its commands; a command
    // whose help has no "Subcommands:" section adds only itself.
    for (const std::string& name : commandsIn(top)) {
        commands.push_back({name});
        for (const std::string& inner : commandsIn(cliBare({"help", name}).out))
            commands.push_back({name, inner});
    }
    // Guards against a loop that checks nothing: if the heading or indentation of the help
    // changed, commandsIn would return few names or none and the test would pass unnoticed.
    ASSERT_GE(commands.size(), 17u) << top;
    for (const auto& command : commands) {
        SCOPED_TRACE(joined(command));
        std::vector<std::string> args = command;
        args.push_back("--help");
        const ChildResult r = cliBare(args);
        ASSERT_EQ(r.exitCode, 0) << r.err;
        // The searches below start here, so an option mentioned earlier in the command's own
        // description does not count. The two blanks in front of each name ask for it as an
        // indented entry rather than a word in running text.
        const std::size_t section = r.out.find("Global options");
        ASSERT_NE(section, std::string::npos) << r.out;
        for (const std::string& g : globals)
            EXPECT_NE(r.out.find("  " + g, section), std::string::npos) << g;
        for (const std::string& env : environment)
            EXPECT_NE(r.out.find("  " + env, section), std::string::npos) << env;
    }
}

// Runs every failing command twice, without and with --json, and demands the same exit code and
// the same error text. The JSON object is an addition on standard output, not a replacement for
// the text line.
TEST_F(CliTest, UnderJsonAFailureIsOneErrorObjectBesideTheSameTextLine) {
    // Its rate of 11025 is what sets this wave apart: the files that wave-info calls usable in
    // this suite have 22050 and 44100.
    writeBytes(scratch() / "slow.wav", waveFile(11025, 1, 8, 100));
    writeBytes(scratch() / "short.cst", std::vector<std::byte>(100, std::byte{1}));
    // `number` and `file` are what the error object must hold. A file named on the command line is
    // expected as the host path that was passed, the game's own options file in its game form
    // (kSoundIni).
    struct Case {
        std::string what;
        std::vector<std::string> args;
        int number;
        std::string file;
    };
    const std::vector<Case> cases = {
        {"missing wave",
         {"sound-replace", "12", (scratch() / "nothere.wav").string()},
         err::FileNotFound,
         (scratch() / "nothere.wav").string()},
        {"wave the game cannot play",
         {"sound-replace", "3", (scratch() / "slow.wav").string()},
         err::InvalidArgument,
         (scratch() / "slow.wav").string()},
        {"short car set",
         {"carset-load", (scratch() / "short.cst").string()},
         err::PastEnd,
         (scratch() / "short.cst").string()},
        {"short sound options file", {"options"}, err::PastEnd, kSoundIni},
    };
    // Two lines are fewer than `options` reads, which gives the past-end error of the last case.
    // This has to be written before the loop, because all cases run on the same installation.
    writeText(host(kSoundIni), "one\r\ntwo\r\n");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ChildResult text = cli(c.args);
        std::vector<std::string> args = c.args;
        // Placing --json first leaves the rest of the command line identical in both runs.
        args.insert(args.begin(), "--json");
        const ChildResult js = cli(args);
        EXPECT_EQ(text.exitCode, 1);
        EXPECT_EQ(js.exitCode, text.exitCode);
        EXPECT_EQ(js.err, text.err) << "the text line stays";
        EXPECT_EQ(text.out, "");
        const nlohmann::json j = jsonOf(js);
        ASSERT_TRUE(j.is_object()) << js.out;
        // The sizes are checked exactly, one member outside and three inside, so an extra field in
        // the error object fails here and has to be added on purpose.
        ASSERT_EQ(j.size(), 1u) << js.out;
        const nlohmann::json& e = j["error"];
        ASSERT_EQ(e.size(), 3u) << js.out;
        EXPECT_EQ(e["number"], c.number);
        EXPECT_EQ(e["file"], c.file);
        const std::string description = e["description"].get<std::string>();
        // For a numbered error the text line is rebuilt from the JSON's number and description
        // with errorReport, which ties the two forms together. For InvalidArgument the description
        // is the whole line, without an "Error" prefix.
        if (c.number != err::InvalidArgument) // a refusal's line is the editor's own words
            EXPECT_EQ(js.err, errorReport(Failure(c.number, description)) + "\n");
        else
            EXPECT_EQ(js.err, description + "\n");
    }
    // A failure about no file (a box's value out of its range) gives null.
    const ChildResult r = cli({"--json", "sound-set", "3", "--volume", "300"});
    // A value refused this way exits with 1, unlike the out-of-range arguments in
    // RangeMessagesSayTheRangeAsWritten, which are usage errors and exit with 2.
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(jsonOf(r)["error"]["number"], err::Overflow);
    EXPECT_TRUE(jsonOf(r)["error"]["file"].is_null()) << r.out;
}

TEST_F(CliTest, WaveInfoReportsEveryFileAndFailsWhenOneCannotBeRead) {
    writeBytes(scratch() / "a.wav", waveFile(22050, 1, 16, 100));
    writeBytes(scratch() / "b.wav", waveFile(44100, 2, 8, 10));
    // A folder with a wave's name exists but cannot be read as a file, so it must give error 75
    // where the absent gone.wav gives 53.
    fs::create_directory(scratch() / "folder.wav");
    // The two bad files stand between the good ones. If the command stopped at the first failure,
    // b.wav would be missing from the output.
    const std::vector<std::string> files = {
        (scratch() / "a.wav").string(), (scratch() / "gone.wav").string(),
        (scratch() / "folder.wav").string(), (scratch() / "b.wav").string()};
    std::vector<std::string> args{"wave-info"};
    args.insert(args.end(), files.begin(), files.end());

    const ChildResult text = cli(args);
    EXPECT_EQ(text.exitCode, 1);
    // Only readable files reach standard output, in the order of the arguments, hence the indices
    // 0 and 3.
    EXPECT_EQ(linesOf(text.out), (std::vector<std::string>{files[0] + "\t22050\t1\t16\t100\tYES",
                                                           files[3] + "\t44100\t2\t8\t10\tYES"}));
    const auto errors = linesOf(text.err);
    ASSERT_EQ(errors.size(), 2u) << text.err;
    // rfind with position 0 can match only at the start, so a result of 0 means that the line
    // begins with this text. The two blanks before the number are part of the format.
    EXPECT_EQ(errors[0].rfind("Error  53 - ", 0), 0u) << errors[0];
    EXPECT_NE(errors[0].find(files[1]), std::string::npos) << errors[0];
    EXPECT_EQ(errors[1].rfind("Error  75 - ", 0), 0u) << errors[1];
    EXPECT_NE(errors[1].find(files[2]), std::string::npos) << errors[1];

    args.insert(args.begin(), "--json");
    const ChildResult js = cli(args);
    EXPECT_EQ(js.exitCode, 1);
    const nlohmann::json j = jsonOf(js);
    ASSERT_TRUE(j.is_array()) << js.out;
    // Unlike the text form, which splits results and errors over two streams, the array has one
    // element per argument in its original place. Element 1 is therefore the error for files[1].
    ASSERT_EQ(j.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_EQ(j[i]["path"], files[i]);
    EXPECT_EQ(j[0]["sampleRate"], 22050);
    EXPECT_EQ(j[1]["error"]["number"], err::FileNotFound);
    EXPECT_EQ(j[1]["error"]["file"], files[1]);
    EXPECT_EQ(j[2]["error"]["number"], err::PathFileAccess);
    // A failed element carries its path and error but no measured values, not even zeros.
    EXPECT_FALSE(j[2].contains("sampleRate"));
    EXPECT_EQ(j[3]["usable"], true);
}

TEST_F(CliTest, LocateFailsNamingTheGameFolderWhenItIsMissing) {
    // Only the folder moves; the prefix and its Ubi.ini still name the old place. The installation
    // is thus still identified and the failure must be about the folder.
    fs::rename(gameDir(), gameDir().string() + ".moved");
    const ChildResult r = cli({"locate"});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err.rfind("Error  76 - ", 0), 0u) << r.err;
    // The message must give the folder in both forms, as the game writes it and as it lies on this
    // host. The JSON field below holds the game form alone.
    EXPECT_NE(r.err.find(kGameDir), std::string::npos) << r.err;
    EXPECT_NE(r.err.find(gameDir().string()), std::string::npos) << r.err;
    const ChildResult js = cli({"--json", "locate"});
    EXPECT_EQ(js.exitCode, 1);
    EXPECT_EQ(jsonOf(js)["error"]["file"], kGameDir);
    // Moving the folder back and succeeding shows that its absence alone caused the failures
    // above.
    fs::rename(gameDir().string() + ".moved", gameDir());
    EXPECT_EQ(cli({"locate"}).exitCode, 0);
}

TEST_F(CliTest, RangeMessagesSayTheRangeAsWritten) {
    // The second member is a part of the message, not all of it. In the first case "-1" has to be
    // read as the value of --time-limit and not as another option; the third has 11 digits, too
    // many for a 32-bit number.
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"--time-limit", "-1", "locate"}, "-1 is not a whole number of seconds from 0 to"},
        {{"--time-limit", "soon", "locate"}, "soon is not a whole number of seconds"},
        {{"--time-limit", "99999999999", "locate"}, "99999999999 is not a whole number"},
        {{"sound-set", "30"}, "30 not in range 0 to 29"},
        {{"tracks", "extract", "0"}, "0 not in range 1 to 16"},
        {{"options", "--fade", "101"}, "101 not in range 1 to 100"},
    };
    // Catches a numeric type's limit leaking into the text: the largest 64-bit value has 19 or 20
    // digits. The echoed 99999999999 has 11 and stays below the pattern's 12.
    const std::regex longNumber("[0-9]{12,}");
    for (const auto& [args, said] : cases) {
        SCOPED_TRACE(joined(args));
        const ChildResult r = cli(args);
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_NE(r.err.find(said), std::string::npos) << r.err;
        EXPECT_FALSE(std::regex_search(r.err, longNumber)) << r.err;
    }
    // Zero is the written lower bound and belongs to the range, so it must be accepted.
    EXPECT_EQ(cli({"--time-limit", "0", "locate"}).exitCode, 0);
}

TEST_F(CliTest, StandardOutputThatCannotBeWrittenIsAFailure) {
    // On Linux every write to this device fails as if the disk were full. Without it the runs
    // below would not meet the failure they are about.
    ASSERT_TRUE(fs::exists("/dev/full"));
    ASSERT_EQ(cli({"cars", "extract"}).exitCode, 0);
    writeBytes(scratch() / "a.wav", waveFile(22050, 1, 16, 100));
    const std::vector<std::vector<std::string>> cases = {
        {"locate"},
        {"sounds"},
        {"--json", "sounds"},
        {"options"},
        {"options", "--music", "OFF"},
        {"--json", "options", "--volume", "4"},
        {"wave-info", (scratch() / "a.wav").string()},
        {"carset-save", "paint"},
        {"cars", "extract", "--dry-run"},
        {"help"},
        {"--help"},
        {"sound-set", "--help"},
    };
    for (const auto& args : cases) {
        SCOPED_TRACE(joined(args));
        // The same command first runs with ordinary output. It must succeed and print something,
        // since a command that writes nothing has nothing to lose and no cause to fail.
        const ChildResult fine = cli(args);
        ASSERT_EQ(fine.exitCode, 0) << fine.err;
        ASSERT_NE(fine.out, "") << "the case prints nothing";
        const ChildResult lost = cliWithOutput("/dev/full", args);
        EXPECT_EQ(lost.exitCode, 1);
        EXPECT_NE(lost.err.find("Error  61 - Disk full (could not write the standard output)"),
                  std::string::npos)
            << lost.err;
    }
    // The work itself was done: the options file holds what was asked.
    EXPECT_NE(readText(host(kSoundIni)).find("SXD_DIST_SATUR=4\r\n"), std::string::npos);
}

} // namespace gw::test
