// gridwerk-cli under --json: standard output is exactly one JSON document whatever happens
// (the error included), and names that are not UTF-8 never make it fail: they are written
// readable in their own field and exactly, percent-encoded, in the field with "Bytes" added.

#include "cli_fixture.h"

#include <filesystem>

namespace gw::test {
namespace fs = std::filesystem;

namespace {

// A game folder as an old Windows installer named it in Latin-1, with a character that is
// UTF-8 beside it: only the undecodable byte is replaced.
const std::string kLatin1 = "Jeux\xE9 \xF0\x9F\x8F\x81";
const std::string kReadable = "Jeux\xEF\xBF\xBD \xF0\x9F\x8F\x81";

std::string percentDecoded(const std::string& s) {
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '%' && i + 2 < s.size()) {
            out += static_cast<char>(std::stoi(s.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            out += s[i];
        }
    }
    return out;
}

bool hasInvalidUtf8(const nlohmann::json& j) {
    try {
        (void)j.dump();
        return false;
    } catch (const nlohmann::json::type_error&) {
        return true;
    }
}

} // namespace

class CliJsonTest : public CliTest {
  protected:
    // Moves the sample's game into a folder whose name is not UTF-8.
    void moveGameToLatin1Folder() {
        fs::rename(gameDir(), root() / "drive_c" / kLatin1);
        writeText(windowsDir() / "ubisoft" / "Ubi.ini",
                  "[F1 Racing Simulation]\r\nDirectory=C:\\" + kLatin1 + "\\\r\n");
    }
    std::map<std::string, std::string> dataHome() const {
        return {{"XDG_DATA_HOME", (scratch() / "data").string()}};
    }
};

TEST_F(CliJsonTest, NamesThatAreNotUtf8AreWrittenReadableAndExactlyInEveryDocument) {
    moveGameToLatin1Folder();
    const std::string carDir = "C:\\" + kLatin1 + "\\f1datab\\voitures\\";
    const fs::path hostCars = root() / "drive_c" / kLatin1 / "f1datab" / "voitures/";

    const ChildResult located = cli({"--json", "locate"});
    ASSERT_EQ(located.exitCode, 0) << located.err;
    const nlohmann::json l = jsonOf(located);
    EXPECT_FALSE(hasInvalidUtf8(l));
    EXPECT_EQ(l["CarDir"], "C:\\" + kReadable + "\\f1datab\\voitures\\");
    EXPECT_EQ(percentDecoded(l["CarDirBytes"]), carDir);
    EXPECT_EQ(percentDecoded(l["host"]["CarDirBytes"]), hostCars.string());
    EXPECT_EQ(l["host"]["CarDirBytes"].get<std::string>().find(' '), std::string::npos);
    EXPECT_FALSE(l.contains("SoundIniPath" + std::string("BytesBytes")));
    // Without --json the line holds the name's own bytes, for a script to use as it is.
    EXPECT_EQ(linesOf(cli({"locate"}).out).at(0), "CarDir=" + carDir);

    // The kept original of the archive is named by its game path.
    ASSERT_EQ(cli({"cars", "extract"}, dataHome()).exitCode, 0);
    ASSERT_EQ(cli({"cars", "insert", "3"}, dataHome()).exitCode, 0);
    const ChildResult listed = cli({"--json", "backup", "list"}, dataHome());
    ASSERT_EQ(listed.exitCode, 0) << listed.err;
    const nlohmann::json b = jsonOf(listed);
    ASSERT_EQ(b["kept"].size(), 1u) << listed.out;
    const nlohmann::json& kept = b["kept"][0];
    EXPECT_EQ(percentDecoded(kept["idBytes"]), carDir + "F1tdc.gar");
    EXPECT_EQ(kept["id"], "C:\\" + kReadable + "\\f1datab\\voitures\\F1tdc.gar");
    ASSERT_EQ(kept["pathsBytes"].size(), kept["paths"].size());
    EXPECT_EQ(percentDecoded(kept["pathsBytes"][0]), carDir + "F1tdc.gar");
    EXPECT_FALSE(kept.contains("takenByBytes")); // UTF-8 fields get no second one

    // Every installation found, and the places looked at, through a prefix named in Latin-1.
    const fs::path prefix = scratch() / ("Pr\xE9"
                                         "fixe");
    fs::create_directory_symlink(root(), prefix);
    const ChildResult all = runChild(
        binDir() / "gridwerk-cli", {"--json", "locate", "--all"},
        {{"HOME", (scratch() / "home").string()}, {"WINEPREFIX", prefix.string()}}, scratch());
    ASSERT_EQ(all.exitCode, 0) << all.err;
    const nlohmann::json a = jsonOf(all);
    ASSERT_EQ(a["installations"].size(), 1u) << all.out;
    EXPECT_EQ(percentDecoded(a["installations"][0]["prefixBytes"]), prefix.string());
    EXPECT_EQ(percentDecoded(a["installations"][0]["gameDirBytes"]), "C:\\" + kLatin1 + "\\");
    EXPECT_EQ(percentDecoded(a["looked"][0]["pathBytes"]), prefix.string());
}

TEST_F(CliJsonTest, AFailureNamingAFileThatIsNotUtf8IsStillOneDocument) {
    moveGameToLatin1Folder();
    fs::remove(host("C:\\" + kLatin1 + "\\f1datab\\resson\\bnk_0.bnm"));
    const ChildResult r = cli({"--json", "sounds"});
    EXPECT_EQ(r.exitCode, 1);
    const nlohmann::json j = jsonOf(r);
    EXPECT_EQ(j["error"]["number"], 53) << r.out;
    EXPECT_NE(percentDecoded(j["error"]["descriptionBytes"]).find(kLatin1), std::string::npos)
        << r.out;
}

TEST_F(CliJsonTest, StandardOutputIsExactlyOneDocumentWhateverHappens) {
    // Nothing found: the (empty) list and the places looked at, with the error in it.
    const fs::path home = scratch() / "home";
    fs::create_directories(home);
    const std::map<std::string, std::string> empty = {{"HOME", home.string()},
                                                      {"WINEPREFIX", ""},
                                                      {"XDG_CONFIG_HOME", ""},
                                                      {"XDG_DATA_HOME", ""}};
    const ChildResult none =
        runChild(binDir() / "gridwerk-cli", {"--json", "locate", "--all"}, empty, scratch());
    EXPECT_EQ(none.exitCode, 1);
    const nlohmann::json n = jsonOf(none);
    EXPECT_EQ(n["installations"], nlohmann::json::array());
    EXPECT_GE(n["looked"].size(), 10u);
    EXPECT_EQ(n["error"]["number"], 53);

    // Several found: the error names them, and the document lists them.
    writeGamePrefix(home / ".wine");
    writeGamePrefix(home / ".PlayOnLinux/wineprefix/F1RS");
    const ChildResult several =
        runChild(binDir() / "gridwerk-cli", {"--json", "locate"}, empty, scratch());
    EXPECT_EQ(several.exitCode, 2);
    const nlohmann::json s = jsonOf(several);
    EXPECT_EQ(s["error"]["number"], 5);
    EXPECT_NE(s["error"]["description"].get<std::string>().find("2 installations"),
              std::string::npos);
    ASSERT_EQ(s["installations"].size(), 2u);
    EXPECT_EQ(s["installations"][0]["prefix"], (home / ".wine").string());
    EXPECT_EQ(s["installations"][1]["launcher"], "PlayOnLinux");

    // Usage errors.
    struct Case {
        std::vector<std::string> args;
        int exitCode;
        const char* key;    ///< the document's field
        const char* inText; ///< in the error's description
    };
    const Case cases[] = {
        {{"--json", "frobnicate"}, 2, "error", "unknown command 'frobnicate'"},
        {{"--json", "--bogus"}, 2, "error", "unknown option '--bogus'"},
        {{"cars", "insert", "12", "--json"}, 2, "error", "12"},
        {{"--json", "--drive", "CC", "locate"}, 2, "error", "CC"},
        {{"--json", "cars"}, 2, "error", "subcommand"},
    };
    for (const Case& c : cases) {
        std::string shown;
        for (const std::string& a : c.args)
            shown += a + " ";
        SCOPED_TRACE(shown);
        const ChildResult r = cli(c.args);
        EXPECT_EQ(r.exitCode, c.exitCode) << r.err;
        const nlohmann::json j = jsonOf(r);
        ASSERT_TRUE(j.contains(c.key)) << r.out;
        EXPECT_NE(j[c.key]["description"].get<std::string>().find(c.inText), std::string::npos)
            << r.out;
        EXPECT_EQ(j["error"]["number"], 5);
        EXPECT_NE(r.err, "");
    }
}

} // namespace gw::test
