// Read-only game files and folders: each write fails with 70 (or 75) and a message naming
// the file, and nothing else in the installation changes, its permissions included.

#include "cars/car_set_file.h"
#include "fault_support.h"
#include "platform/failure.h"
#include "platform/game_file_writer.h"
#include "sounds/sound_bank.h"
#include "sounds/sound_options.h"
#include "sounds/sound_replacement.h"
#include "state/game_paths.h"
#include "test_support.h"

#include <gtest/gtest.h>
#include <iostream>

namespace gw::test {
namespace {
namespace fs = std::filesystem;

// Takes write permission away from chosen files or folders of a sample installation, runs one
// write and checks that it is refused. A table built by the fixture pairs each set of marks with a
// write and the file its message must name. The test loop marks, takes a snapshot, runs the write,
// compares, restores the permissions and runs the same write again. That second run must succeed,
// which shows that the marks alone caused the refusal. All cases share one installation, so each
// starts from what the earlier successful runs left behind.
constexpr fs::perms kReadOnlyFile =
    fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
// The execute bits stay so that files inside can still be reached by path; without the write bits
// no entry can be added, renamed or removed there.
constexpr fs::perms kReadOnlyFolder =
    kReadOnlyFile | fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;

// One refused write. The work runs twice, first under the marks and then without them, so it must
// be repeatable.
struct ReadOnlyCase {
    std::string name;
    std::vector<std::pair<std::string, fs::perms>> marks; ///< game-form paths made read-only
    std::string shown;                                    ///< the file the message names
    std::function<void()> work;
    std::vector<std::string> allowedChanges; ///< documented side effects, as differences() says
};

class ReadOnly : public ::testing::Test {
  protected:
    // Puts the inputs in place before any permission is taken away. The picture and the wave to
    // copy from lie in the temporary folder beside the installation's own, so no mark on a game
    // folder touches them.
    void SetUp() override {
        writeCarPictures(inst_.host(state_.gamePaths().CarDir), 0);
        fs::create_directories(inst_.host("C:\\sets"));
        writeBytes(inst_.host("C:\\sets") / "load.cst", carSetBytes(200));
        writeBytes(inst_.host("C:\\sets") / "paint.cst", carSetBytes(300));
        writeBytes(dir_ / "mine.bmp", pictureBytes(9));
        fs::copy_file(
            inst_.host(soundWaveName(state_.gamePaths().DataDir, std::string(soundName(16)))),
            dir_ / "chosen.wav");
    }

    std::vector<ReadOnlyCase> cases();

    // Declaration order matters: the installation is built inside the temporary folder, and the
    // state is read from the installation.
    TempDir dir_{"gw-faults-readonly"};
    SampleInstall inst_{dir_ / "inst"};
    EditorState state_ = inst_.state();
};

// Builds the table while everything is still writable. The closures run after this function has
// returned, so they hold their own copies of the local strings.
std::vector<ReadOnlyCase> ReadOnly::cases() {
    const HostPaths& paths = inst_.paths();
    const std::string carDir = state_.gamePaths().CarDir;
    const std::string bank = bankPath(state_.gamePaths().DataDir);
    const std::string ini = soundIniPathFromCarDir(carDir);
    // Cuts at the last backslash, leaving the folder without a trailing separator.
    const std::string iniDir = ini.substr(0, ini.rfind('\\'));
    const std::string resson = state_.gamePaths().DataDir + "resson";
    const std::string wave = soundWaveName(state_.gamePaths().DataDir, std::string(soundName(4)));
    const std::string slot = carDir + "car03.bmp";
    // The car folder's path ends in a separator, as the picture name appended to it above shows;
    // dropping one character gives the folder itself.
    const std::string carFolder = carDir.substr(0, carDir.size() - 1);
    const std::string tempCat = "added drive_c/Program Files/F1RS/f1datab/voitures/temp.cat";

    // Both fields move away from the stored values, so a write that got through would show in the
    // bank. The cast lets a volume of 255 wrap to 0.
    SoundEntry changed = readSoundRecord(paths.file(bank), 3);
    changed.size += 10;
    changed.volume = static_cast<std::uint8_t>(changed.volume + 1);

    auto writeRecord = [&paths, bank, changed] { writeSoundRecord(paths.file(bank), 3, changed); };
    // Works on a copy of the state, so both runs start from the same options.
    auto rewriteOptions = [this, &paths] {
        EditorState s = state_;
        writeSoundOptions(paths, s, "OFF", "2", "60");
    };
    auto loadSet = [&paths, carDir] {
        loadCarSet(paths, carDir, paths.file("C:\\sets\\load.cst"), nullptr);
    };
    auto copyPicture = [this, &paths, slot] {
        copyFileOver(hostFile(dir_ / "mine.bmp"), paths.file(slot));
    };
    auto replaceWave = [this, &paths] {
        SoundPanel panel =
            panelFromEntry(readSoundRecord(paths.file(bankPath(state_.gamePaths().DataDir)), 4));
        panel.volume = "17"; // would change the record, had the copy succeeded
        EditorState s = state_;
        replaceSound(paths, s, 4, hostFile(dir_ / "chosen.wav"), false, {}, panel);
    };
    auto saveSet = [&paths, carDir] {
        saveCarSet(paths, carDir, paths.file("C:\\sets\\paint.cst"), nullptr);
    };

    return {
        {"bank record, read-only bank", {{bank, kReadOnlyFile}}, bank, writeRecord, {}},
        {"options rewrite, read-only file", {{ini, kReadOnlyFile}}, ini, rewriteOptions, {}},
        {"options rewrite, read-only folder", {{iniDir, kReadOnlyFolder}}, ini, rewriteOptions, {}},
        {"car set load, read-only pictures",
         [&] {
             // Marks every picture, with numbers padded to two digits: 3 gives car03.bmp and 10
             // gives car10.bmp. The load is expected to stop at the first, car00.bmp.
             std::vector<std::pair<std::string, fs::perms>> m;
             for (int k = 0; k < CarSetFile::kRecords; ++k)
                 m.push_back({carDir + "car" + (k < 10 ? "0" : "") + std::to_string(k) + ".bmp",
                              kReadOnlyFile});
             return m;
         }(),
         carDir + "car00.bmp",
         loadSet,
         {}},
        {"car set load, read-only car folder",
         {{carFolder, kReadOnlyFolder}},
         carDir + "car00.bmp",
         loadSet,
         {}},
        {"picture copy, read-only picture", {{slot, kReadOnlyFile}}, slot, copyPicture, {}},
        {"picture copy, read-only folder", {{carFolder, kReadOnlyFolder}}, slot, copyPicture, {}},
        {"wave copy, read-only wave", {{wave, kReadOnlyFile}}, wave, replaceWave, {}},
        {"wave copy, read-only sound folder", {{resson, kReadOnlyFolder}}, wave, replaceWave, {}},
        // The set is built in CarDir's working file first; only the copy onto the set fails.
        {"car set save, read-only folder",
         {{"C:\\sets", kReadOnlyFolder}},
         "C:\\sets\\paint.cst",
         saveSet,
         {tempCat}},
        {"car set save, read-only set",
         {{"C:\\sets\\paint.cst", kReadOnlyFile}},
         "C:\\sets\\paint.cst",
         saveSet,
         {tempCat}},
        {"car set save, read-only car folder",
         {{carFolder, kReadOnlyFolder}},
         carDir + CarSetFile::kWorkFileName,
         saveSet,
         {}},
    };
}

TEST_F(ReadOnly, EachWriteFailsNamingTheFileAndNothingElseChanges) {
    for (const ReadOnlyCase& c : cases()) {
        SCOPED_TRACE(c.name);
        // A fresh guard for each case keeps one case's marks from reaching the next.
        PermissionGuard guard;
        for (const auto& [game, perms] : c.marks)
            guard.set(inst_.host(game), perms);
        // Taken after the marks are set, so they don't count as differences themselves, while a
        // permission altered by the write does.
        const Snapshot before = snapshotOf(inst_.root());
        try {
            c.work();
            // Records the failure without throwing, so the comparisons below and the remaining
            // cases still run.
            ADD_FAILURE() << "the write succeeded";
        } catch (const Failure& f) {
            // Either error number is accepted, but the message must contain the file's game-form
            // path, even where only its folder was marked.
            EXPECT_TRUE(f.number() == err::PermissionDenied || f.number() == err::PathFileAccess)
                << errorReport(f);
            EXPECT_NE(f.description().find(c.shown), std::string::npos) << f.description();
        }
        // An exact comparison: an expected side effect that is missing fails the case just as an
        // extra change does.
        EXPECT_EQ(differences(before, snapshotOf(inst_.root())), c.allowedChanges);
        EXPECT_EQ(writerTemporaries(inst_.root()), std::vector<fs::path>{});
        // Must come before the second run and the removal of the working file, which both need the
        // write permissions back.
        guard.restore();
        // HasFailure covers the whole test so far, so after one failed case the later ones print
        // no line either.
        if (!HasFailure())
            std::cout << "read-only: " << c.name << ": refused, "
                      << (c.allowedChanges.empty() ? "nothing changed"
                                                   : "only the working file temp.cat written")
                      << std::endl;
        // Without the marks the same write goes through.
        EXPECT_NO_THROW(c.work());
        // A working file left by one case must not hide a change made by the next.
        fs::remove(inst_.host(state_.gamePaths().CarDir + CarSetFile::kWorkFileName));
    }
}

} // namespace
} // namespace gw::test
