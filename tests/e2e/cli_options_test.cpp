// The options command on the sample's Snd_cpa.ini: reading the three values and INSERT
// SOUND OPTIONS rewriting lines 5, 7 and 8 while every other line is kept.

#include "cli_fixture.h"

namespace gw::test {

class CliOptionsTest : public CliTest {
  protected:
    std::filesystem::path ini() const { return host(kSoundIni); }
    // linesOf drops the CR of each line, so a test that rewrites the file from these lines has to
    // add CR LF again.
    std::vector<std::string> iniLines() const { return linesOf(readText(ini())); }
};

TEST_F(CliOptionsTest, OptionsPrintsTheThreeValuesAsRead) {
    const ChildResult r = cli({"options"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, "CD_ON_OFF=ON\nSXD_DIST_SATUR=7\nSXD_DIST_FADE=40\n");

    const ChildResult js = cli({"--json", "options"});
    ASSERT_EQ(js.exitCode, 0) << js.err;
    const nlohmann::json j = jsonOf(js);
    EXPECT_EQ(j["CD_ON_OFF"], "ON");
    // The two distances are JSON numbers while the music value is a string; a quoted "7" would not
    // compare equal to 7.
    EXPECT_EQ(j["SXD_DIST_SATUR"], 7);
    EXPECT_EQ(j["SXD_DIST_FADE"], 40);
}

TEST_F(CliOptionsTest, ReadingACommentAfterANumberGivesTheNumber) {
    auto lines = iniLines();
    ASSERT_GE(lines.size(), 18u);
    // Indexes count from 0, so 6 is the file's seventh line and 4 its fifth.
    lines[6] = "SXD_DIST_SATUR=3 ; quieter";
    lines[4] = "CD_ON_OFF=OFF";
    std::string text;
    for (const auto& l : lines)
        text += l + "\r\n";
    writeText(ini(), text);
    const ChildResult r = cli({"options"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, "CD_ON_OFF=OFF\nSXD_DIST_SATUR=3\nSXD_DIST_FADE=40\n");
}

TEST_F(CliOptionsTest, WritingChangesOnlyTheThreeLinesAndKeepsLinesAfterThe18th) {
    const std::string original = readText(ini());
    // The sample has 18 lines, so these become the 19th and 20th. The comma and quotes in the last
    // one would show up as a difference if the line were split into fields or unquoted on its way
    // through the program.
    writeText(ini(), original + "EXTRA_ONE=1\r\nEXTRA, \"two\"\r\n");
    const auto before = iniLines();
    ASSERT_EQ(before.size(), 20u);

    const ChildResult r = cli({"options", "--music", "OFF", "--volume", "10", "--fade", "100"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, "CD_ON_OFF=OFF\nSXD_DIST_SATUR=10\nSXD_DIST_FADE=100\n");

    const std::string text = readText(ini());
    const auto after = linesOf(text);
    ASSERT_EQ(after.size(), 20u);
    for (std::size_t i = 0; i < 20; ++i) {
        if (i == 4)
            EXPECT_EQ(after[i], "CD_ON_OFF=OFF");
        else if (i == 6)
            EXPECT_EQ(after[i], "SXD_DIST_SATUR=10");
        else if (i == 7)
            EXPECT_EQ(after[i], "SXD_DIST_FADE=100");
        else
            EXPECT_EQ(after[i], before[i]) << "line " << i + 1;
    }
    // Every line, the last one included, ends in CR LF.
    EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
    // The comparison above cannot see a lost CR, because linesOf accepts both line ends. Counting
    // the pairs closes that gap: 20 lines must give 20 CR LF. The search resumes at p + 2, just
    // past the pair it found.
    std::size_t crlf = 0;
    for (std::size_t p = text.find("\r\n"); p != std::string::npos; p = text.find("\r\n", p + 2))
        ++crlf;
    EXPECT_EQ(crlf, 20u);
}

TEST_F(CliOptionsTest, AValueNotGivenKeepsWhatTheFileHolds) {
    // One option is enough to make the command write. The other two values are taken from the
    // file, so they have to be valid there, as the refusals in the next test show.
    const ChildResult r = cli({"options", "--fade", "3"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, "CD_ON_OFF=ON\nSXD_DIST_SATUR=7\nSXD_DIST_FADE=3\n");
    const auto lines = iniLines();
    EXPECT_EQ(lines.at(4), "CD_ON_OFF=ON");
    EXPECT_EQ(lines.at(6), "SXD_DIST_SATUR=7");
    EXPECT_EQ(lines.at(7), "SXD_DIST_FADE=3");
}

// Each case damages a fresh copy of the sample's lines, runs one command and compares the file
// byte for byte with what was written before the run. A refusal must therefore come before
// anything is saved.
TEST_F(CliOptionsTest, FilesTheListsCannotShowAreRefusedAndLeftAsTheyWere) {
    struct Case {
        const char* what;
        std::size_t line; // 0-based; the line replaced, or the count kept when `keep` is set
        std::string text;
        bool keep = false;
        std::vector<std::string> args;
        // The start of the expected error text: number 5 for a value that is not in its list, 62
        // for a file or line that is too short.
        std::string prefix;
    };
    // The options given never name the faulty value, so the fault has to be noticed in what the
    // file holds. Keeping 17 lines leaves indexes 0 to 16, just one short of the 18 required.
    // SXD_DIST has 8 characters, fewer than the 14 of SXD_DIST_FADE= that should stand there.
    const std::vector<Case> cases = {
        // Lower-case "on" is no entry of the music list: nothing is selected to write.
        {"lower-case on", 4, "CD_ON_OFF=on", false, {"options", "--volume", "2"}, "Error  5 - "},
        {"volume above the list",
         6,
         "SXD_DIST_SATUR=12",
         false,
         {"options", "--music", "OFF"},
         "Error  5 - "},
        {"fewer than 18 lines", 17, "", true, {"options", "--volume", "2"}, "Error  62 - "},
        {"fewer than 18 lines, read", 17, "", true, {"options"}, "Error  62 - "},
        {"line shorter than its key", 7, "SXD_DIST", false, {"options"}, "Error  62 - "},
    };
    // Read once before the loop, since each round leaves its damaged text in the file.
    const auto pristine = iniLines();
    for (const Case& c : cases) {
        auto lines = pristine;
        if (c.keep)
            lines.resize(c.line);
        else
            lines[c.line] = c.text;
        std::string text;
        for (const auto& l : lines)
            text += l + "\r\n";
        writeText(ini(), text);
        const ChildResult r = cli(c.args);
        EXPECT_EQ(r.exitCode, 1) << c.what;
        EXPECT_EQ(r.err.rfind(c.prefix, 0), 0u) << c.what << ": " << r.err;
        EXPECT_EQ(readText(ini()), text) << c.what;
    }
}

TEST_F(CliOptionsTest, AMissingOptionsFileIsFailure53) {
    std::filesystem::remove(ini());
    const ChildResult r = cli({"options", "--music", "OFF"});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.err.rfind("Error  53 - ", 0), 0u) << r.err;
    // A failed write must not leave a new options file behind.
    EXPECT_FALSE(std::filesystem::exists(ini()));
}

} // namespace gw::test
