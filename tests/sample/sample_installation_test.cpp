// gridwerk-sample: the layout of the installation it writes, Ubi.ini, the sound bank and its
// waves, Snd_cpa.ini, its options, and that it writes the same files every time.

#include "platform/le_bytes.h"
#include "run_program.h"
#include "sample_installation.h"
#include "sample_sounds.h"
#include "test_support.h"

#include <cmath>
#include <gtest/gtest.h>
#include <set>

namespace gw::sample {
namespace {
namespace fs = std::filesystem;
using test::readBytes;
using test::readText;

// The places of an installation made with these command-line options.
SampleLocations placesFor(const fs::path& dir, const std::vector<std::string>& extra) {
    // Reads only the two options that move folders and ignores the others, such as --no-tools. The
    // paths come from the sample code's own sampleLocations, so tests that pin down a layout spell
    // out the expected paths themselves.
    SampleOptions o;
    for (std::size_t i = 0; i < extra.size(); ++i) {
        if (extra[i] == "--flat")
            o.layout = SampleLayout::Flat;
        if (extra[i] == "--game-dir-text" && i + 1 < extra.size())
            o.gameDirText = extra[i + 1];
    }
    return sampleLocations(dir, o);
}

// Runs gridwerk-sample on `dir`; returns the game's f1datab folder.
fs::path generate(const fs::path& dir, std::vector<std::string> extra = {}) {
    // The target folder is the first argument and its parent is the working folder. Any text on
    // stderr counts as a failure, even with exit code 0. These checks do not stop the caller,
    // which gets the expected path in either case.
    std::vector<std::string> args{dir.string()};
    args.insert(args.end(), extra.begin(), extra.end());
    auto r = test::runProgram(test::binDir() / "gridwerk-sample", args, dir.parent_path());
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.err, "");
    return placesFor(dir, extra).gameDir / "f1datab";
}

// `extra` must be the options that were given to generate; with others the path may point into a
// different layout.
fs::path ubiIni(const fs::path& dir, const std::vector<std::string>& extra = {}) {
    return placesFor(dir, extra).windowsDir / "ubisoft" / "Ubi.ini";
}

// Splits strictly at CR LF and wants one after the last line too: "a\r\nb\r\n" gives {"a", "b"},
// while "a\r\nb" gives {"a"} and a test failure. A lone LF does not split and stays inside its
// line.
std::vector<std::string> crlfLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = text.find("\r\n", at);
        if (end == std::string::npos) {
            ADD_FAILURE() << "text does not end in CR LF";
            break;
        }
        lines.push_back(text.substr(at, end - at));
        at = end + 2;
    }
    return lines;
}

TEST(SampleInstallation, HasTheGameFoldersArchivesAndToolsButNoExtractedPictures) {
    test::TempDir tmp;
    const fs::path data = generate(tmp / "inst");
    for (const char* file :
         {"voitures/F1tdc.gar", "voitures/f1rstex.exe", "voitures/f1rspal.exe",
          "Circuits/f1circ.gar", "Circuits/f1tradv.exe", "resson/bnk_0.bnm", "resson/old 9-1.wav"})
        EXPECT_TRUE(fs::is_regular_file(data / file)) << file;
    EXPECT_TRUE(fs::is_regular_file(data.parent_path() / "cpa" / "dll" / "Snd_cpa.ini"));
    EXPECT_TRUE(fs::is_regular_file(ubiIni(tmp / "inst")));
    for (const char* tool :
         {"voitures/f1rstex.exe", "voitures/f1rspal.exe", "Circuits/f1tradv.exe"}) {
        // The installed tool must equal the built program byte for byte. The owner's execute
        // permission is checked separately, since equal contents say nothing about the file mode.
        const fs::path copy = data / tool;
        EXPECT_EQ(readBytes(copy), readBytes(test::binDir() / copy.filename())) << tool;
        EXPECT_NE(fs::status(copy).permissions() & fs::perms::owner_exec, fs::perms::none) << tool;
    }
    // Start-up and EXTRACT write the pictures; the installation starts without them.
    for (const char* folder : {"voitures", "Circuits"})
        for (const auto& entry : fs::directory_iterator(data / folder))
            EXPECT_NE(entry.path().extension(), ".bmp") << entry.path();
    std::set<std::string> waves;
    for (const auto& entry : fs::directory_iterator(data / "resson"))
        if (entry.path().extension() == ".wav")
            waves.insert(entry.path().stem().string());
    const auto& names = soundNames();
    // Comparing whole sets catches surplus waves as well as missing ones. The bank has 30 rows but
    // B30P1a fills two of them, which leaves 29 different names.
    EXPECT_EQ(waves, std::set<std::string>(names.begin(), names.end()));
    EXPECT_EQ(waves.size(), 29u);
}

TEST(SampleInstallation, FlatUbiIniNamesTheGameFolderByItsHostPathBehindOtherItems) {
    test::TempDir tmp;
    const fs::path data = generate(tmp / "inst", {"--flat"});
    EXPECT_EQ(data, fs::absolute(tmp / "inst") / "F1RS" / "f1datab");
    auto lines = crlfLines(readText(tmp / "inst" / "windows" / "ubisoft" / "Ubi.ini"));
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0].front(), '[');
    EXPECT_NE(lines[1].find(','), std::string::npos);
    // The entry has to end in the host's path separator, so it is added to the folder path here.
    const std::string expected = "Directory=" + (fs::absolute(tmp / "inst") / "F1RS").string() +
                                 std::string(1, static_cast<char>(fs::path::preferred_separator));
    EXPECT_EQ(std::count(lines.begin(), lines.end(), expected), 1);
    // Position 1 is the line straight after the section heading. The directory must not be there,
    // so a reader that simply takes the first item of the section would fail.
    EXPECT_NE(std::find(lines.begin(), lines.end(), expected), lines.begin() + 1);
}

#ifndef _WIN32
TEST(SampleInstallation, IsShapedLikeAWinePrefixByDefault) {
    test::TempDir tmp;
    const fs::path prefix = tmp / "pfx";
    const fs::path data = generate(prefix);
    const fs::path driveC = fs::absolute(prefix) / "drive_c";
    EXPECT_EQ(data, driveC / "Program Files" / "F1RS" / "f1datab");
    EXPECT_TRUE(fs::is_regular_file(data / "voitures" / "F1tdc.gar"));
    auto lines = crlfLines(readText(driveC / "windows" / "ubisoft" / "Ubi.ini"));
    // Ubi.ini carries the path as a Windows program sees it, while the checks above use the host
    // path of the same folder: drive_c/Program Files/F1RS stands for C:\Program Files\F1RS\.
    EXPECT_EQ(
        std::count(lines.begin(), lines.end(), std::string("Directory=C:\\Program Files\\F1RS\\")),
        1);
    // Drive C: as Wine links it, and nothing of the flat layout.
    const fs::path c = prefix / "dosdevices" / "c:";
    // read_symlink throws when the path is no link, so this check has to end the test first.
    ASSERT_TRUE(fs::is_symlink(c));
    // The link text is relative to dosdevices, so the link still works after the whole prefix is
    // moved. The check after it follows the link and confirms that it reaches the real folder.
    EXPECT_EQ(fs::read_symlink(c), fs::path("..") / "drive_c");
    EXPECT_TRUE(fs::equivalent(c, driveC));
    EXPECT_FALSE(fs::exists(prefix / "windows"));
    EXPECT_FALSE(fs::exists(prefix / "F1RS"));
}

TEST(SampleInstallation, AnExistingPrefixKeepsItsDriveLink) {
    // A real Wine prefix already has its drives; the game is added beside what is there.
    test::TempDir tmp;
    const fs::path prefix = tmp / "pfx";
    fs::create_directories(prefix / "dosdevices");
    fs::create_directories(prefix / "real_c" / "windows" / "system32");
    // The target is relative to dosdevices and therefore means real_c in the prefix, a name the
    // generator would not choose by default. If the link were replaced, its text would change to
    // ../drive_c.
    fs::create_directory_symlink("../real_c", prefix / "dosdevices" / "c:");
    generate(prefix);
    EXPECT_EQ(fs::read_symlink(prefix / "dosdevices" / "c:"), fs::path("../real_c"));
    EXPECT_TRUE(fs::is_directory(prefix / "real_c" / "windows" / "system32"));
    // Run again over itself: the same installation, no failure.
    generate(prefix);
    EXPECT_TRUE(fs::is_regular_file(prefix / "drive_c" / "windows" / "ubisoft" / "Ubi.ini"));
}

TEST(SampleInstallation, APrefixsGameFolderMustBeOnDriveC) {
    test::TempDir tmp;
    // Three ways to miss drive C: another drive letter, an absolute host path, and a path without
    // any drive. Each must end with exit code 1 and a message that names the drive.
    for (const char* text : {"D:\\F1RS\\", "/abs/F1RS/", "F1RS\\"}) {
        auto r = test::runProgram(test::binDir() / "gridwerk-sample",
                                  {(tmp / "pfx").string(), "--game-dir-text", text}, tmp.path());
        EXPECT_EQ(r.exitCode, 1) << text;
        EXPECT_NE(r.err.find("drive C:"), std::string::npos) << r.err;
    }
}
#endif

TEST(SampleInstallation, GameDirTextAndNoToolsOptions) {
    test::TempDir tmp;
    // The same list goes to generate and ubiIni, so both look in the folders that the custom game
    // directory leads to.
    const std::vector<std::string> options{"--game-dir-text", "C:\\F1RS\\", "--no-tools"};
    const fs::path data = generate(tmp / "inst", options);
    auto lines = crlfLines(readText(ubiIni(tmp / "inst", options)));
    EXPECT_EQ(std::count(lines.begin(), lines.end(), std::string("Directory=C:\\F1RS\\")), 1);
    // The archive must still be there: --no-tools leaves out the three programs but not the game's
    // data.
    EXPECT_TRUE(fs::is_regular_file(data / "voitures" / "F1tdc.gar"));
    EXPECT_FALSE(fs::exists(data / "voitures" / "f1rstex.exe"));
    EXPECT_FALSE(fs::exists(data / "voitures" / "f1rspal.exe"));
    EXPECT_FALSE(fs::exists(data / "Circuits" / "f1tradv.exe"));
}

// Width 2 reads a signed 16-bit field and any other width a 32-bit one. Both are returned as 32
// bits, so fields of either size compare in one type.
std::int32_t waveField(const std::vector<std::byte>& w, std::size_t at, int width) {
    return width == 2 ? le::i16(w, at) : le::i32(w, at);
}

TEST(SampleInstallation, BankRecordsDescribeTheirWaves) {
    test::TempDir tmp;
    const fs::path resson = generate(tmp / "inst") / "resson";
    const auto bank = readBytes(resson / "bnk_0.bnm");
    // 1736 header bytes and 30 records of 92 bytes make 4496, followed by the trailing bytes. The
    // size is asserted because the loops below read at fixed offsets.
    ASSERT_EQ(bank.size(), 1736u + 30 * 92 + BankTrailingBytes);
    ASSERT_GE(bank.size(), 4464u);
    std::set<std::int32_t> rates, bits, channels, looped;
    for (std::size_t i = 0; i < 30; ++i) {
        SCOPED_TRACE("row " + std::to_string(i));
        // Row 5, for example, starts at 1736 + 460 = 2196. The fields checked below take bytes 0
        // to 12, 40 to 41 and 44 to 59 of a record, 31 in all; the other 61 bytes must be filler.
        const std::size_t r = 1736 + 92 * i;
        const auto wave = readBytes(resson / (soundNames()[i] + ".wav"));
        EXPECT_EQ(le::i32(bank, r + 0), 0);                                           // stored
        // The record counts sample data only, so the 44 bytes of the wave's header are taken off
        // the file size.
        EXPECT_EQ(le::i32(bank, r + 4), static_cast<std::int32_t>(wave.size()) - 44); // size
        EXPECT_EQ(le::i32(bank, r + 8), 44);                                          // dataStart
        EXPECT_GT(le::u8(bank, r + 12), 0);                                           // volume
        const std::int16_t loop = le::i16(bank, r + 40);
        EXPECT_TRUE(loop == 0 || loop == 1);
        // The two positions are checked only for looped sounds, where the first must be at least 0
        // and lie before the second.
        if (loop == 1) {
            EXPECT_LT(le::i32(bank, r + 44), le::i32(bank, r + 48));
            EXPECT_GE(le::i32(bank, r + 44), 0);
        }
        // In a canonical wave header the channel count is at offset 22, the sample rate at 24 and
        // the bits per sample at 34.
        EXPECT_EQ(le::i32(bank, r + 52), waveField(wave, 24, 4)); // sampleRate
        EXPECT_EQ(le::i16(bank, r + 56), waveField(wave, 34, 2)); // bits
        EXPECT_EQ(le::i16(bank, r + 58), waveField(wave, 22, 2)); // channels
        rates.insert(le::i32(bank, r + 52));
        bits.insert(le::i16(bank, r + 56));
        channels.insert(le::i16(bank, r + 58));
        looped.insert(loop);
        // Every byte the editor must leave alone holds a non-zero filler.
        for (auto [from, to] : {std::pair{13, 40}, std::pair{42, 44}, std::pair{60, 92}})
            for (int k = from; k < to; ++k)
                EXPECT_NE(le::u8(bank, r + k), 0) << "byte " << k;
    }
    // Exact sets work in both directions: each of these values must occur in at least one row, and
    // no other value may. A bank with mono sounds only would fail here.
    EXPECT_EQ(rates, (std::set<std::int32_t>{22050, 44100}));
    EXPECT_EQ(bits, (std::set<std::int32_t>{8, 16}));
    EXPECT_EQ(channels, (std::set<std::int32_t>{1, 2}));
    EXPECT_EQ(looped, (std::set<std::int32_t>{0, 1}));
    for (std::size_t k = 0; k < 1736; ++k)
        EXPECT_NE(le::u8(bank, k), 0) << "header byte " << k;
    // The two B30P1a rows are two records of one wave.
    EXPECT_EQ(soundNames()[4], "B30P1a");
    EXPECT_EQ(soundNames()[5], "B30P1a");
    // The names alone do not show that the records agree, so the size fields of rows 4 and 5, at
    // 2108 and 2200, are compared too.
    EXPECT_EQ(le::i32(bank, 1736 + 92 * 4 + 4), le::i32(bank, 1736 + 92 * 5 + 4));
}

TEST(SampleInstallation, WavesAreCanonicalShortAndAudible) {
    test::TempDir tmp;
    const fs::path resson = generate(tmp / "inst") / "resson";
    for (const auto& name : soundNames()) {
        SCOPED_TRACE(name);
        const auto w = readBytes(resson / (name + ".wav"));
        ASSERT_GT(w.size(), 44u);
        // The length is given explicitly because the header contains zero bytes, at which a plain
        // C string would end. The size check above makes sure that 44 bytes can be read.
        const std::string text(reinterpret_cast<const char*>(w.data()), 44);
        EXPECT_EQ(text.substr(0, 4), "RIFF");
        EXPECT_EQ(text.substr(8, 8), "WAVEfmt ");
        EXPECT_EQ(text.substr(36, 4), "data");
        // The RIFF size leaves out the first 8 bytes, which are the tag and the size field itself.
        EXPECT_EQ(le::u32(w, 4), w.size() - 8);
        EXPECT_EQ(le::u32(w, 16), 16u);
        EXPECT_EQ(le::u16(w, 20), 1); // PCM
        const int channels = le::i16(w, 22), rate = le::i32(w, 24), bits = le::i16(w, 34);
        // Bytes for one sample across all channels: 16-bit stereo gives 2 * 16 / 8 = 4, and at
        // 22050 Hz that makes 88200 bytes per second.
        const int block = channels * bits / 8;
        EXPECT_EQ(le::i32(w, 28), rate * block);
        EXPECT_EQ(le::i16(w, 32), block);
        EXPECT_EQ(le::u32(w, 40), w.size() - 44);
        // The data must hold whole blocks. As the file is longer than 44 bytes, at least one
        // sample exists and the division by n below is defined.
        ASSERT_EQ((w.size() - 44) % block, 0u);
        const double seconds = double(w.size() - 44) / (rate * block);
        EXPECT_GE(seconds, 0.2);
        EXPECT_LE(seconds, 1.0);
        // Loud enough to tell from silence in a recording: RMS above 5 % of full scale.
        double sum = 0;
        std::size_t n = 0;
        for (std::size_t at = 44; at + bits / 8 <= w.size(); at += bits / 8, ++n) {
            // 16-bit samples are signed, but 8-bit wave samples are unsigned with silence at 128,
            // so a byte of 192 becomes 0.5. Both depths then share the range from -1 to just under
            // 1.
            double v = bits == 16 ? le::i16(w, at) / 32768.0 : (le::u8(w, at) - 128) / 128.0;
            sum += v * v;
        }
        EXPECT_GT(std::sqrt(sum / n), 0.05);
    }
}

TEST(SampleInstallation, SoundOptionFileHasEighteenLinesWithTheThreeOptions) {
    test::TempDir tmp;
    const fs::path data = generate(tmp / "inst");
    const std::string text = readText(data.parent_path() / "cpa" / "dll" / "Snd_cpa.ini");
    auto lines = crlfLines(text);
    // Asserted because the checks below index into the list; positions 4, 6 and 7 are the fifth,
    // seventh and eighth lines.
    ASSERT_EQ(lines.size(), 18u);
    // crlfLines splits only at CR LF, so a bare LF would stay hidden inside a line. Counting the
    // LF characters separately rules that out.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 18);
    EXPECT_EQ(lines[4], "CD_ON_OFF=ON");
    EXPECT_EQ(lines[6], "SXD_DIST_SATUR=7");
    EXPECT_EQ(lines[7], "SXD_DIST_FADE=40");
    for (const auto& line : lines) {
        EXPECT_EQ(line.find_first_of(",\""), std::string::npos) << line;
        EXPECT_FALSE(line.empty());
        EXPECT_NE(line.front(), ' ');
    }
}

TEST(SampleInstallation, WritesTheSameFilesEveryTime) {
    test::TempDir tmp;
    // Two different target folders are used, so content that depends on where the installation is
    // written would show up as a difference.
    const fs::path a = generate(tmp / "a");
    const fs::path b = generate(tmp / "b");
    for (const char* file : {"voitures/F1tdc.gar", "Circuits/f1circ.gar", "resson/bnk_0.bnm",
                             "resson/Change11.wav", "resson/old 9-1.wav"})
        EXPECT_EQ(readBytes(a / file), readBytes(b / file)) << file;
}

TEST(SampleInstallation, FailsWithAMessageWhenItCannotWrite) {
    test::TempDir tmp;
    // A regular file stands where the target's parent folder would have to be, so the folder
    // "inst" cannot be created below it.
    test::writeText(tmp / "file", "x");
    auto r = test::runProgram(test::binDir() / "gridwerk-sample",
                              {(tmp / "file" / "inst").string()}, tmp.path());
    EXPECT_NE(r.exitCode, 0);
    EXPECT_NE(r.err.find("file"), std::string::npos) << r.err;
    // Without a target folder the program must not fall back to a default: it has to fail and
    // print its usage to stderr.
    auto usage = test::runProgram(test::binDir() / "gridwerk-sample", {}, tmp.path());
    EXPECT_NE(usage.exitCode, 0);
    EXPECT_NE(usage.err.find("usage"), std::string::npos);
}

} // namespace
} // namespace gw::sample
