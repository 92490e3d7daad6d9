// A file-size limit set in a child process makes each whole-file write fail part-way: the
// target stays byte for byte what it was, no temporary file remains, and the failure is the
// disk-full one, naming the file.

#include "cars/car_set_file.h"
#include "fault_support.h"
#include "platform/failure.h"
#include "platform/game_file_writer.h"
#include "sounds/sound_bank.h"
#include "sounds/sound_options.h"
#include "sounds/sound_replacement.h"
#include "state/game_paths.h"
#include "test_support.h"

#include <csignal>
#include <gtest/gtest.h>
#include <iostream>
#include <sys/resource.h>

namespace gw::test {
namespace {
namespace fs = std::filesystem;

// The child's writes past `bytes` fail with EFBIG instead of killing it.
std::function<void()> fileSizeLimit(rlim_t bytes) {
    return [bytes] {
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit r{bytes, bytes};
        if (::setrlimit(RLIMIT_FSIZE, &r) != 0)
            throw std::runtime_error("setrlimit failed");
    };
}

struct LimitCase {
    std::string name;
    fs::path target;                 ///< the file that must stay as it was
    std::string shown;               ///< the file the failure must name
    std::vector<std::byte> expected; ///< the target after the same work without a limit
    std::size_t newSize;             ///< bytes the failing write was to write
    std::function<void()> work;
};

class FileSizeLimit : public ::testing::Test {
  protected:
    TempDir dir_{"gw-faults-limit"};
    SampleInstall inst_{dir_ / "inst"};
    EditorState state_ = inst_.state();

    std::vector<LimitCase> cases();
};

std::string replaced(std::string text, const std::string& from, const std::string& to) {
    text.replace(text.find(from), from.size(), to);
    return text;
}

std::vector<LimitCase> FileSizeLimit::cases() {
    std::vector<LimitCase> out;
    const HostPaths& paths = inst_.paths();
    const fs::path carDir = inst_.host(state_.gamePaths().CarDir);

    // SAVE CARSET over an existing set: the set is built in temp.cat first.
    writeCarPictures(carDir, 100);
    fs::create_directories(dir_ / "inst" / "sets");
    const fs::path set = dir_ / "inst" / "sets" / "paint.cst";
    writeBytes(set, carSetBytes(0));
    out.push_back({"car set save", set, state_.gamePaths().CarDir + CarSetFile::kWorkFileName,
                   carSetBytes(100), CarSetFile::kTotalSize, [this, &paths, set] {
                       saveCarSet(paths, state_.gamePaths().CarDir, hostFile(set), nullptr);
                   }});

    // INSERT SOUND OPTIONS.
    const std::string iniGame = soundIniPathFromCarDir(state_.gamePaths().CarDir);
    const fs::path ini = inst_.host(iniGame);
    const std::string oldIni = readText(ini);
    std::string newIni = replaced(oldIni, "CD_ON_OFF=ON\r\n", "CD_ON_OFF=OFF\r\n");
    newIni = replaced(newIni, "SXD_DIST_SATUR=7\r\n", "SXD_DIST_SATUR=3\r\n");
    newIni = replaced(newIni, "SXD_DIST_FADE=40\r\n", "SXD_DIST_FADE=90\r\n");
    out.push_back({"options rewrite", ini, iniGame, bytesOf(newIni), newIni.size(),
                   [this, &paths] { writeSoundOptions(paths, state_, "OFF", "3", "90"); }});

    // A picture of the user's copied over a slot picture.
    const std::string slotGame = state_.gamePaths().CarDir + "car03.bmp";
    const fs::path mine = dir_ / "mine.bmp";
    writeBytes(mine, pictureBytes(7));
    out.push_back(
        {"picture copy", inst_.host(slotGame), slotGame, pictureBytes(7), CarSetFile::kPictureBytes,
         [&paths, mine, slotGame] { copyFileOver(hostFile(mine), paths.file(slotGame)); }});

    // REPLACE of sound 4 with a longer wave; the bank record is written afterwards.
    const std::string waveGame =
        soundWaveName(state_.gamePaths().DataDir, std::string(soundName(4)));
    const fs::path chosen = dir_ / "chosen.wav";
    fs::copy_file(inst_.host(soundWaveName(state_.gamePaths().DataDir, std::string(soundName(16)))),
                  chosen);
    const SoundEntry record = readSoundRecord(paths.file(bankPath(state_.gamePaths().DataDir)), 4);
    out.push_back({"wave copy", inst_.host(waveGame), waveGame, contentOf(chosen),
                   static_cast<std::size_t>(fs::file_size(chosen)), [this, &paths, chosen, record] {
                       SoundPanel panel = panelFromEntry(record);
                       replaceSound(paths, state_, 4, hostFile(chosen), false, {}, panel);
                   }});
    return out;
}

TEST_F(FileSizeLimit, AWriteCutShortLeavesTheTargetAsItWasAndReportsDiskFull) {
    for (const LimitCase& c : cases()) {
        SCOPED_TRACE(c.name);
        const std::vector<std::byte> old = contentOf(c.target);
        ASSERT_NE(old, c.expected);
        for (const std::size_t limit : {std::size_t{1}, c.newSize / 2, c.newSize - 1}) {
            SCOPED_TRACE("limit " + std::to_string(limit));
            const Snapshot before = snapshotOf(inst_.root());
            const ChildOutcome o = runInChild(fileSizeLimit(limit), c.work);
            ASSERT_TRUE(o.ran) << o.other;
            EXPECT_TRUE(o.failed);
            EXPECT_EQ(o.number, err::DiskFull) << o.description;
            EXPECT_NE(o.description.find(c.shown), std::string::npos) << o.description;
            EXPECT_EQ(contentOf(c.target), old);
            EXPECT_EQ(differences(before, snapshotOf(inst_.root())), std::vector<std::string>{});
            EXPECT_EQ(writerTemporaries(inst_.root()), std::vector<fs::path>{});
        }
        if (!HasFailure())
            std::cout << "file-size limit: " << c.name << " cut at 1, " << c.newSize / 2 << " and "
                      << c.newSize - 1 << " of " << c.newSize << " bytes: each failed with "
                      << err::DiskFull << ", target unchanged" << std::endl;
        // The same work with room enough does write the new content.
        const ChildOutcome done = runInChild({}, c.work);
        ASSERT_TRUE(done.ran) << done.other;
        EXPECT_FALSE(done.failed) << done.number << " " << done.description;
        EXPECT_EQ(contentOf(c.target), c.expected);
    }
}

} // namespace
} // namespace gw::test
