// gridwerk-cli on files that are not what they seem: a named pipe or a device in a game
// file's place, a huge sparse text file, and symbolic links, one of them dangling.

#include "cli_fixture.h"

#include <filesystem>
#include <functional>
#include <sys/stat.h>

namespace gw::test {
namespace fs = std::filesystem;

namespace {

std::string carFile(int row) {
    return std::string("car") + (row < 10 ? "0" : "") + std::to_string(row) + ".bmp";
}

// Twelve 66616-byte records, each of its own bytes.
std::vector<std::byte> carSet() {
    std::vector<std::byte> set;
    for (int k = 0; k < 12; ++k)
        for (std::size_t i = 0; i < 66616; ++i)
            set.push_back(std::byte(static_cast<unsigned char>(i * 13 + k * 7 + 1)));
    return set;
}

std::vector<std::byte> record(const std::vector<std::byte>& set, int k) {
    const auto from = set.begin() + 66616 * k;
    return {from, from + 66614};
}

} // namespace

class CliOddFilesTest : public CliTest {
  protected:
    void SetUp() override {
        CliTest::SetUp();
        ASSERT_EQ(cli({"cars", "extract"}).exitCode, 0);
    }
    std::vector<std::vector<std::byte>> pictures() const {
        std::vector<std::vector<std::byte>> out;
        for (int row = 0; row < 12; ++row) {
            const fs::path p = carDir() / carFile(row);
            out.push_back(fs::exists(p) ? readBytes(p) : std::vector<std::byte>{});
        }
        return out;
    }
    fs::path ubiIni() const { return windowsDir() / "ubisoft" / "Ubi.ini"; }
    fs::path soundIni() const { return host(kSoundIni); }
    fs::path bank() const { return ressonDir() / "bnk_0.bnm"; }
};

TEST_F(CliOddFilesTest, WhatIsNotARegularFileIsRefusedUnreadAndNamed) {
    const auto pipe = [](const fs::path& p) {
        fs::remove(p);
        ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0);
    };
    const auto zero = [](const fs::path& p) {
        fs::remove(p);
        fs::create_symlink("/dev/zero", p);
    };
    struct Case {
        std::string what;
        std::function<fs::path()> file;
        std::function<void(const fs::path&)> make;
        std::vector<std::string> args;
    };
    const fs::path set = scratch() / "odd.cst";
    const std::vector<Case> cases = {
        {"named pipe as Ubi.ini", [&] { return ubiIni(); }, pipe, {"locate"}},
        {"device as Ubi.ini", [&] { return ubiIni(); }, zero, {"sounds"}},
        {"named pipe as Snd_cpa.ini", [&] { return soundIni(); }, pipe, {"options"}},
        {"device as Snd_cpa.ini", [&] { return soundIni(); }, zero, {"options", "--music", "ON"}},
        {"named pipe as the bank", [&] { return bank(); }, pipe, {"sound-set", "3"}},
        {"named pipe as a car set", [&] { return set; }, pipe, {"carset-load", set.string()}},
        {"device as a car set", [&] { return set; }, zero, {"carset-load", set.string()}},
    };
    const auto before = pictures();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path file = c.file();
        const fs::path keep = scratch() / "kept";
        if (fs::exists(file))
            fs::rename(file, keep);
        c.make(file);
        // No writer ever opens the pipe: a command that waited for one would hang here.
        const ChildResult r = cli(c.args);
        EXPECT_EQ(r.exitCode, 1) << r.err;
        EXPECT_EQ(r.err.rfind("Error  75 - ", 0), 0u) << r.err;
        EXPECT_NE(r.err.find(file.filename().string() + " is a"), std::string::npos) << r.err;
        EXPECT_EQ(r.out, "");
        EXPECT_TRUE(fs::is_fifo(file) || fs::is_symlink(fs::symlink_status(file)));
        EXPECT_EQ(pictures(), before);
        fs::remove(file);
        if (fs::exists(keep))
            fs::rename(keep, file);
    }
}

TEST_F(CliOddFilesTest, AHugeTextFileIsRefusedWithoutBeingRead) {
    // Under a 512 MiB address-space limit, so that reading a 2 GiB file whole would fail
    // with "Out of memory" instead of the refusal. (Not under the address sanitizer, which
    // reserves more than that for itself.)
#if defined(__SANITIZE_ADDRESS__)
    const bool limited = false;
#else
    const bool limited = fs::exists("/usr/bin/prlimit");
#endif
    for (const fs::path& file : {soundIni(), ubiIni()}) {
        SCOPED_TRACE(file.filename().string());
        const auto content = readBytes(file);
        fs::resize_file(file, std::uintmax_t{2} << 30);
        std::vector<std::string> args{"--prefix", root().string(), "options"};
        ChildResult r;
        if (limited) {
            args.insert(args.begin(), {"--as=536870912", (binDir() / "gridwerk-cli").string()});
            r = runChild("/usr/bin/prlimit", args, {{"GRIDWERK_WINDOWS_DIR", ""}}, scratch());
        } else {
            r = runChild(binDir() / "gridwerk-cli", args, {{"GRIDWERK_WINDOWS_DIR", ""}},
                         scratch());
        }
        EXPECT_EQ(r.exitCode, 1) << r.err;
        EXPECT_EQ(r.err.rfind("Error  75 - ", 0), 0u) << r.err;
        EXPECT_NE(r.err.find("2147483648 bytes"), std::string::npos) << r.err;
        writeBytes(file, content);
    }
}

TEST_F(CliOddFilesTest, AWriteThroughALinkKeepsTheLinkAndChangesItsFile) {
    fs::create_directories(scratch() / "mine");
    fs::rename(soundIni(), scratch() / "mine" / "options.ini");
    fs::create_symlink(scratch() / "mine" / "options.ini", soundIni());
    const ChildResult r = cli({"options", "--music", "OFF", "--volume", "9"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(soundIni())));
    const auto lines = linesOf(readText(scratch() / "mine" / "options.ini"));
    ASSERT_GE(lines.size(), 18u);
    EXPECT_EQ(lines[4], "CD_ON_OFF=OFF");
    EXPECT_EQ(lines[6], "SXD_DIST_SATUR=9");
}

TEST_F(CliOddFilesTest, ADanglingLinkIsWrittenToItsNameOrRefusedWhenItsFolderIsMissing) {
    // car03.bmp names a file not there yet in a folder that is; car05.bmp one in a folder
    // that does not exist.
    fs::create_directories(scratch() / "pics");
    fs::remove(carDir() / "car03.bmp");
    fs::create_symlink(scratch() / "pics" / "car03.bmp", carDir() / "car03.bmp");
    fs::remove(carDir() / "car05.bmp");
    fs::create_symlink(scratch() / "gone" / "car05.bmp", carDir() / "car05.bmp");
    const auto before = pictures();
    const auto set = carSet();
    writeBytes(scratch() / "set.cst", set);

    const ChildResult r = cli({"carset-load", (scratch() / "set.cst").string()});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.err.rfind("Error  76 - ", 0), 0u) << r.err;
    EXPECT_NE(r.err.find("car05.bmp is a symbolic link to"), std::string::npos) << r.err;
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(carDir() / "car03.bmp")));
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(carDir() / "car05.bmp")));
    EXPECT_FALSE(fs::exists(scratch() / "gone"));
    EXPECT_EQ(readBytes(scratch() / "pics" / "car03.bmp"), record(set, 3));
    // Pictures before the refused one hold the set's; those after it are as they were.
    for (int row = 0; row < 5; ++row)
        EXPECT_EQ(readBytes(carDir() / carFile(row)), record(set, row)) << row;
    for (int row = 6; row < 12; ++row)
        EXPECT_EQ(readBytes(carDir() / carFile(row)), before[static_cast<std::size_t>(row)]);
}

} // namespace gw::test
