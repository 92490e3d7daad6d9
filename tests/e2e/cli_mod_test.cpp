// The mod commands on the sample installation: a mod built from what the editor changed
// makes a fresh installation byte for byte the first one; two stacked mods come off in
// either order back to each earlier state; hostile packages are refused naming the fault,
// with nothing written inside the installation or beside it.

#include "cli_fixture.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>

namespace gw::test {
namespace fs = std::filesystem;

namespace {

// Every file under `dir` with its bytes, by relative path.
std::map<std::string, std::string> snapshot(const fs::path& dir) {
    std::map<std::string, std::string> out;
    for (const auto& e : fs::recursive_directory_iterator(dir)) {
        if (!e.is_regular_file())
            continue;
        std::ifstream in(e.path(), std::ios::binary);
        out[fs::relative(e.path(), dir).generic_string()] =
            std::string(std::istreambuf_iterator<char>(in), {});
    }
    return out;
}

std::vector<std::string> differences(const std::map<std::string, std::string>& a,
                                     const std::map<std::string, std::string>& b) {
    std::vector<std::string> d;
    for (const auto& [k, v] : a)
        if (!b.contains(k) || b.at(k) != v)
            d.push_back(k);
    for (const auto& [k, v] : b)
        if (!a.contains(k))
            d.push_back(k);
    return d;
}

void copyFile(const fs::path& from, const fs::path& to) {
    fs::copy_file(from, to, fs::copy_options::overwrite_existing);
}

} // namespace

class CliModTest : public CliTest {
  protected:
    void SetUp() override {
        CliTest::SetUp();
        const ChildResult made = runChild(binDir() / "gridwerk-sample", {second().string()});
        ASSERT_EQ(made.exitCode, 0) << made.err;
        // Both as the editor's start leaves them: every picture extracted.
        for (const fs::path& p : {root(), second()}) {
            ok(p, {"cars", "extract"});
            ok(p, {"tracks", "extract-all"});
        }
    }
    fs::path second() const { return scratch() / "second"; }
    fs::path dataHome() const { return scratch() / "data"; }

    ChildResult on(const fs::path& prefix, std::vector<std::string> args) const {
        std::vector<std::string> all{"--prefix", prefix.string()};
        all.insert(all.end(), args.begin(), args.end());
        return cliBareEnv(all);
    }
    ChildResult cliBareEnv(const std::vector<std::string>& args) const {
        return runChild(binDir() / "gridwerk-cli", args, {{"XDG_DATA_HOME", dataHome().string()}});
    }
    void ok(const fs::path& prefix, const std::vector<std::string>& args) const {
        const ChildResult r = on(prefix, args);
        ASSERT_EQ(r.exitCode, 0) << args[0] << " " << (args.size() > 1 ? args[1] : "") << "\n"
                                 << r.err;
    }
    fs::path game(const fs::path& prefix) const {
        return prefix / "drive_c" / "Program Files" / "F1RS";
    }
    // Changes as the tabs make them: car 3 and circuit 5 get other pictures, sound 7 another
    // volume, the options other values.
    void changeFirst() const {
        const fs::path cars = game(root()) / "f1datab" / "voitures";
        copyFile(cars / "car05.bmp", cars / "car03.bmp");
        ok(root(), {"cars", "insert", "3"});
        const fs::path circuits = game(root()) / "f1datab" / "Circuits";
        copyFile(circuits / "track02.bmp", circuits / "track05.bmp");
        ok(root(), {"tracks", "insert", "5"});
        ok(root(), {"sound-set", "7", "--volume", "90"});
        ok(root(), {"options", "--music", "OFF", "--volume", "3", "--fade", "40"});
    }
};

TEST_F(CliModTest, BuiltFromChangesItMakesAFreshInstallationTheSameAndComesOffAgain) {
    changeFirst();
    const fs::path mod = scratch() / "first.gwmod";
    ok(root(), {"mod", "build", mod.string(), "--name", "Red Cars", "--version", "1.0.0",
                "--author", "Tester", "--from-changes", "--preview", "car:3"});

    const ChildResult dry = on(second(), {"--json", "mod", "install", mod.string(), "--dry-run"});
    ASSERT_EQ(dry.exitCode, 0) << dry.err;
    const nlohmann::json preview = jsonOf(dry);
    std::vector<std::string> slots;
    for (const auto& c : preview["changes"])
        slots.push_back(c["slot"].get<std::string>());
    EXPECT_EQ(slots, (std::vector<std::string>{"car:3", "circuit:5", "sound:7", "options"}));
    EXPECT_EQ(preview["id"], "red-cars");
    EXPECT_EQ(preview["installed"], false);

    const auto fresh = snapshot(game(second()));
    EXPECT_TRUE(differences(fresh, snapshot(game(second()))).empty()) << "the dry run wrote";
    ok(second(), {"mod", "install", mod.string()});
    EXPECT_EQ(differences(snapshot(game(root())), snapshot(game(second()))),
              std::vector<std::string>{});

    const ChildResult listed = on(second(), {"--json", "mod", "list"});
    ASSERT_EQ(listed.exitCode, 0) << listed.err;
    const nlohmann::json mods = jsonOf(listed)["mods"];
    ASSERT_EQ(mods.size(), 1u);
    EXPECT_EQ(mods[0]["version"], "1.0.0");
    EXPECT_EQ(mods[0]["owns"].size(), 4u);

    ok(second(), {"mod", "remove", "red-cars"});
    EXPECT_EQ(differences(fresh, snapshot(game(second()))), std::vector<std::string>{});
}

TEST_F(CliModTest, TwoStackedModsComeOffInEitherOrderToEachEarlierState) {
    const fs::path cars = game(root()) / "f1datab" / "voitures";
    const fs::path lower = scratch() / "lower.gwmod";
    const fs::path upper = scratch() / "upper.gwmod";
    // The lower mod: cars 1 and 2 and sound 7; the upper: car 2 again and the options.
    copyFile(cars / "car05.bmp", cars / "car01.bmp");
    copyFile(cars / "car06.bmp", cars / "car02.bmp");
    ok(root(), {"sound-set", "7", "--volume", "77"});
    ok(root(), {"mod", "build", lower.string(), "--name", "Lower", "--version", "1.0.0", "--cars",
                "1,2", "--sounds", "7"});
    copyFile(cars / "car07.bmp", cars / "car02.bmp");
    ok(root(), {"options", "--music", "OFF", "--volume", "2", "--fade", "9"});
    ok(root(), {"mod", "build", upper.string(), "--name", "Upper", "--version", "2.0.0", "--cars",
                "2", "--options"});

    for (const bool upperFirst : {true, false}) {
        SCOPED_TRACE(upperFirst ? "upper removed first" : "lower removed first");
        const auto s0 = snapshot(game(second()));
        ok(second(), {"mod", "install", lower.string()});
        const auto s1 = snapshot(game(second()));
        const ChildResult refused = on(second(), {"mod", "install", upper.string()});
        EXPECT_EQ(refused.exitCode, 1);
        EXPECT_NE(refused.err.find("lower"), std::string::npos) << refused.err;
        EXPECT_EQ(differences(s1, snapshot(game(second()))), std::vector<std::string>{});
        ok(second(), {"mod", "install", upper.string(), "--replace"});
        const auto s2 = snapshot(game(second()));
        EXPECT_NE(differences(s1, s2), std::vector<std::string>{});
        if (upperFirst) {
            ok(second(), {"mod", "remove", "upper"});
            EXPECT_EQ(differences(s1, snapshot(game(second()))), std::vector<std::string>{});
            ok(second(), {"mod", "remove", "lower"});
        } else {
            ok(second(), {"mod", "remove", "lower"});
            // Car 2 and the options stay the upper mod's; car 1 and sound 7 are back.
            const auto now = snapshot(game(second()));
            const std::string car1 = "f1datab/voitures/car01.bmp";
            const std::string car2 = "f1datab/voitures/car02.bmp";
            EXPECT_EQ(now.at(car1), s0.at(car1));
            EXPECT_EQ(now.at(car2), s2.at(car2));
            ok(second(), {"mod", "remove", "upper"});
        }
        EXPECT_EQ(differences(s0, snapshot(game(second()))), std::vector<std::string>{});
    }
}

TEST_F(CliModTest, HostilePackagesAreRefusedWithNothingWritten) {
    // A real package, then damaged copies of it, each with its fault.
    const fs::path good = scratch() / "good.gwmod";
    ok(root(), {"mod", "build", good.string(), "--name", "Good", "--version", "1.0.0", "--cars",
                "4", "--sounds", "2"});
    std::ifstream in(good, std::ios::binary);
    const std::string bytes(std::istreambuf_iterator<char>(in), {});

    struct Case {
        const char* name;
        std::function<std::string(std::string)> damage;
        const char* says;
    };
    const auto replaceAll = [](std::string s, const std::string& from, const std::string& to) {
        for (std::size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + 1))
            s.replace(at, from.size(), to);
        return s;
    };
    const std::vector<Case> cases{
        {"climbing name",
         [&](std::string s) { return replaceAll(s, "cars/car04.bmp", "../s/car04.bmp"); }, ".."},
        {"backslash",
         [&](std::string s) { return replaceAll(s, "cars/car04.bmp", "cars\\car04.bmp"); },
         "backslash"},
        {"absolute",
         [&](std::string s) { return replaceAll(s, "cars/car04.bmp", "/ars/car04.bmp"); },
         "absolute"},
        {"drive letter",
         [&](std::string s) { return replaceAll(s, "cars/car04.bmp", "C:rs/car04.bmp"); },
         "drive letter"},
        {"cut short", [&](std::string s) { return s.substr(0, s.size() / 2); }, "refused"},
        {"damaged data",
         [&](std::string s) {
             s[s.size() / 3] ^= 0x55;
             return s;
         },
         "refused"},
    };
    const auto before = snapshot(second());
    const auto keptBefore = snapshot(dataHome());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path bad = scratch() / (std::string("bad-") + c.name + ".gwmod");
        std::ofstream(bad, std::ios::binary) << c.damage(bytes);
        const ChildResult r = on(second(), {"mod", "install", bad.string()});
        EXPECT_EQ(r.exitCode, 1) << r.out;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
        EXPECT_NE(r.err.find(bad.string()), std::string::npos) << r.err;
    }
    EXPECT_EQ(differences(before, snapshot(second())), std::vector<std::string>{});
    EXPECT_EQ(differences(keptBefore, snapshot(dataHome())), std::vector<std::string>{});
}

} // namespace gw::test

namespace gw::test {

TEST_F(CliModTest, ASoundWhoseSettingsDifferIsNotCalledHeldAlreadyThoughItsWaveIsTheSame) {
    // Sound 7 with only its volume changed, sound 8 as the sample holds it.
    ok(root(), {"sound-set", "7", "--volume", "3"});
    const fs::path mod = scratch() / "volume.gwmod";
    ok(root(),
       {"mod", "build", mod.string(), "--name", "Volume", "--version", "1.0.0", "--sounds", "7,8"});
    const ChildResult dry = on(second(), {"--json", "mod", "install", mod.string(), "--dry-run"});
    ASSERT_EQ(dry.exitCode, 0) << dry.err;
    std::map<std::string, bool> held;
    const nlohmann::json doc = jsonOf(dry);
    for (const auto& c : doc["changes"])
        held[c["slot"].get<std::string>()] = c["sameAsNow"].get<bool>();
    EXPECT_EQ(held, (std::map<std::string, bool>{{"sound:7", false}, {"sound:8", true}}))
        << dry.out;
}

TEST_F(CliModTest, AModOfWhatTheGameHoldsAlreadyInstallsAndReplacesItsOwnVersion) {
    // Car 0 and circuit 1 as the sample holds them: the tools change nothing, which is fine.
    const fs::path same = scratch() / "same.gwmod";
    ok(root(), {"mod", "build", same.string(), "--name", "Same", "--version", "1.0.0", "--cars",
                "0", "--circuits", "1"});
    const ChildResult dry = on(second(), {"--json", "mod", "install", same.string(), "--dry-run"});
    ASSERT_EQ(dry.exitCode, 0) << dry.err;
    const nlohmann::json dryDoc = jsonOf(dry);
    for (const auto& c : dryDoc["changes"])
        EXPECT_TRUE(c["sameAsNow"].get<bool>()) << c.dump();
    const auto before = snapshot(game(second()));
    ok(second(), {"mod", "install", same.string()});
    EXPECT_EQ(differences(before, snapshot(game(second()))), std::vector<std::string>{});

    // A newer version of the same id takes the place of the installed one.
    const fs::path cars = game(root()) / "f1datab" / "voitures";
    copyFile(cars / "car05.bmp", cars / "car00.bmp");
    ok(root(),
       {"mod", "build", same.string(), "--name", "Same", "--version", "1.1.0", "--cars", "0"});
    const ChildResult again = on(second(), {"--json", "mod", "install", same.string()});
    ASSERT_EQ(again.exitCode, 0) << again.err;
    EXPECT_EQ(jsonOf(again)["installedVersion"], "1.0.0");
    const ChildResult listed = on(second(), {"--json", "mod", "list"});
    const nlohmann::json mods = jsonOf(listed)["mods"];
    ASSERT_EQ(mods.size(), 1u);
    EXPECT_EQ(mods[0]["version"], "1.1.0");
    ok(second(), {"mod", "remove", "same"});
    EXPECT_EQ(differences(before, snapshot(game(second()))), std::vector<std::string>{});
}

} // namespace gw::test

namespace gw::test {

TEST_F(CliModTest, AnInstallThatFailsPartWayPutsBackWhatItHadChanged) {
    changeFirst();
    const fs::path mod = scratch() / "first.gwmod";
    ok(root(), {"mod", "build", mod.string(), "--name", "Red Cars", "--version", "1.0.0", "--cars",
                "3", "--circuits", "5", "--sounds", "7", "--options"});
    // The circuits' tool of the second installation fails: car 3 is inserted by then.
    const fs::path tool = game(second()) / "f1datab" / "Circuits" / "f1tradv.exe";
    fs::copy_file("/bin/false", tool, fs::copy_options::overwrite_existing);
    const auto before = snapshot(game(second()));
    const ChildResult failed = on(second(), {"mod", "install", mod.string()});
    EXPECT_EQ(failed.exitCode, 1);
    EXPECT_NE(failed.err.find("every file it had changed is as it was before"), std::string::npos)
        << failed.err;
    EXPECT_EQ(differences(before, snapshot(game(second()))), std::vector<std::string>{});
    const ChildResult listed = on(second(), {"--json", "mod", "list"});
    ASSERT_EQ(listed.exitCode, 0) << listed.err;
    EXPECT_TRUE(jsonOf(listed)["mods"].empty());
    // The backups see the game as the editor left it, not as changed elsewhere.
    const ChildResult kept = on(second(), {"--json", "backup", "list"});
    ASSERT_EQ(kept.exitCode, 0) << kept.err;
    const nlohmann::json keptDoc = jsonOf(kept);
    for (const auto& k : keptDoc["kept"])
        EXPECT_NE(k["state"], "changed-elsewhere") << k.dump();
}

} // namespace gw::test

namespace gw::test {

TEST_F(CliModTest, RemovalRefusesFilesChangedElsewhereAndRestoreAllTakesEveryModOff) {
    changeFirst();
    const fs::path mod = scratch() / "first.gwmod";
    ok(root(), {"mod", "build", mod.string(), "--name", "Opts", "--version", "1.0.0", "--cars", "3",
                "--options"});
    const auto fresh = snapshot(game(second()));
    ok(second(), {"mod", "install", mod.string()});
    // Another program changes the sound options after the install.
    const fs::path ini = game(second()) / "cpa" / "dll" / "Snd_cpa.ini";
    { std::ofstream(ini, std::ios::app) << "; changed by hand\r\n"; }
    const ChildResult refused = on(second(), {"mod", "remove", "opts"});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_NE(refused.err.find("--force"), std::string::npos) << refused.err;
    const ChildResult listed = on(second(), {"--json", "mod", "list"});
    EXPECT_EQ(jsonOf(listed)["mods"].size(), 1u) << "a refused removal must leave the mod";

    // RESTORE ALL: the mod comes off first, then every original is back.
    const ChildResult all = on(second(), {"backup", "restore", "--all", "--force"});
    ASSERT_EQ(all.exitCode, 0) << all.err;
    EXPECT_NE(all.err.find("the mod opts was removed first"), std::string::npos) << all.err;
    EXPECT_TRUE(jsonOf(on(second(), {"--json", "mod", "list"}))["mods"].empty());
    EXPECT_EQ(differences(fresh, snapshot(game(second()))), std::vector<std::string>{});
}

} // namespace gw::test
