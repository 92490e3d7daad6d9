// Every writing action of the tabs keeps the game's original before its first change: INSERT
// (also of a 24-bit picture), INSERT ALL, the tracks' INSERT, INSERT SETTINGS, REPLACE (whose
// settings go into the bank with it) and INSERT SOUND OPTIONS. The original is kept at the
// first change, a second change leaves it as it was, and an original that cannot be kept (a
// backup folder that may not be written) stops the action with one box and the game's file
// as it was.

#include "tests/ui/ui_backup_support.h"
#include "tests/ui/ui_chooser_support.h"
#include "ui/qt_text.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <functional>
#include <map>

namespace fs = std::filesystem;
using gw::test::readBytes;
using gw::test::writeBytes;

namespace gw::uitest {
namespace {

using gw::ui::qs;

// Seven named actions are driven through the windows, and the game's bytes are compared with the
// kept copies around them. action() turns the case's name into a WritingAction, whose functions
// queue the chooser's answers, set the controls and click; both tests then run the same
// description. The first takes the game's bytes, makes change 0, checks the copies, makes change 1
// and checks that the copies stayed. The second closes the backup folder and makes change 0 alone.
// In both, prepare has to run before any bytes are read, since the circuit's pictures come from
// it.
const QString kConvertPrompt = "Once Conversion is Completed then click OK to Insert into Game";

// The functions capture the fixture, so an action is used only inside the case that built it. An
// empty prepare means there is nothing to do first, and the tests check for that before they call
// it.
struct WritingAction {
    /// Before the first change (the circuit's extraction).
    std::function<void()> prepare;
    /// The n-th change (0, 1), each different from the one before.
    std::function<void(int n)> change;
    /// What the change keeps: game paths, or "circuit:N".
    std::vector<std::string> kept;
    /// The boxes a change shows when it goes well.
    QStringList boxes;
    /// What a refused change must not have run (empty: it runs no tool).
    std::string tool;
};

class BackupActions : public BackupUiTest, public ::testing::WithParamInterface<const char*> {
  protected:
    /// The chooser's actions fail at OPEN: the chooser stays for another choice.
    bool chooserRefuses_ = false;
    // Writes a generated picture into a folder of its own under root() and returns its path for
    // the chooser. Callers pass a different seed for each change, so that the second picture is
    // not the first again.
    fs::path paint(const std::string& name, int seed, int bits = 8, int width = 256,
                   int height = 256) {
        fs::create_directories(root() / "paint");
        writeBytes(root() / "paint" / name, bitmapBytes(width, height, bits, seed));
        return root() / "paint" / name;
    }
    // Of the extracted track's size and depth, so that NEW TRACK takes it as it is.
    fs::path paintTrack(const std::string& name, int seed) {
        // Reads the picture that TrackInsert's prepare extracted, so this works only after prepare
        // has run.
        const QImage extracted(QString::fromStdString((circuitsDir() / "track01.bmp").string()));
        EXPECT_FALSE(extracted.isNull()) << "circuit 1 is not extracted";
        return paint(name, seed, extracted.depth(), extracted.width(), extracted.height());
    }
    // The seed also names the file: seed 100 makes car100.bmp. The file is queued before the
    // click, because the click opens the chooser that takes it.
    void newCar(int row, int seed) {
        mainWindow().tabs(mw::kTabs).setCurrentIndex(0);
        mainWindow().list(mw::kTeamList).setCurrentRow(row);
        queueChooserFile(paint("car" + std::to_string(seed) + ".bmp", seed));
        click(mw::kNewCarButton);
    }
    void soundRow(int row) {
        mainWindow().tabs(mw::kTabs).setCurrentIndex(2);
        QApplication::setActiveWindow(&main());
        mainWindow().list(mw::kSoundList).setCurrentRow(row);
    }

    // Nothing is clicked here: the functions run when a test calls them. A new action needs a
    // branch here and its name in the list at the end of the file.
    WritingAction action(const std::string& name) {
        const std::string archive = archiveId();
        if (name == "CarInsert") {
            return {{},
                    [this](int n) {
                        newCar(3, 100 + n);
                        click(mw::kInsertCarButton);
                    },
                    {archive},
                    {},
                    "f1rstex.exe"};
        }
        if (name == "CarInsertAll") {
            return {{},
                    [this](int n) {
                        newCar(5, 200 + n);
                        click(mw::kInsertAllCarsButton);
                    },
                    {archive},
                    {},
                    "f1rstex.exe"};
        }
        if (name == "CarInsert24Bit") {
            return {{},
                    [this](int n) {
                        mainWindow().tabs(mw::kTabs).setCurrentIndex(0);
                        // The picture goes straight into the car folder, not through NEW CAR, so
                        // that INSERT itself meets the 24 bits. Change 0 writes seed 300, which
                        // the refusal test builds again to see that the file was left alone.
                        writeBytes(carDir() / "car03.bmp", bitmapBytes(256, 256, 24, 300 + n));
                        mainWindow().list(mw::kTeamList).setCurrentRow(3);
                        mainWindow().checkBox(mw::kConvertBox).setChecked(true);
                        click(mw::kInsertCarButton);
                    },
                    {archive},
                    {kConvertPrompt},
                    "f1rspal.exe"};
        }
        if (name == "TrackInsert") {
            // Row 0 is circuit 1, the one whose id is listed as kept. The extraction gives both
            // the originals to compare with and the size and depth that paintTrack copies.
            return {[this] {
                        mainWindow().tabs(mw::kTabs).setCurrentIndex(1);
                        mainWindow().list(mw::kCircuitList).setCurrentRow(0);
                        click(mw::kExtractTrackButton);
                    },
                    [this](int n) {
                        queueChooserFile(paintTrack("track" + std::to_string(n) + ".bmp", 400 + n));
                        click(mw::kNewTrackButton);
                        click(mw::kInsertTrackButton);
                    },
                    {gw::circuitBackupId(1)},
                    {},
                    "f1tradv.exe"};
        }
        if (name == "InsertSettings") {
            return {{},
                    [this](int n) {
                        soundRow(7);
                        QLineEdit& volume = mainWindow().textBox(mw::kVolumeBox);
                        // The box must end up with a value it did not have. Change 0 enters 90, or
                        // 80 if 90 is there already; change 1 then finds 90 or 80 and enters 91.
                        volume.setText(
                            QString::number(volume.text().toInt() == 90 + n ? 80 + n : 90 + n));
                        click(mw::kInsertSettingsButton);
                    },
                    {bankId()},
                    {},
                    ""};
        }
        if (name == "Replace") {
            // The settings of the chosen wave go into the bank with it.
            return {{},
                    [this](int n) {
                        soundRow(4);
                        const std::string wave = "mine" + std::to_string(n) + ".wav";
                        fs::create_directories(root() / "sounds");
                        // The two waves differ in length, 300 for change 0 and 400 for change 1,
                        // so the second replacement alters the game's file again.
                        writeBytes(root() / "sounds" / wave,
                                   gw::test::waveFile(22050, 1, 16, 300 + 100 * std::size_t(n)));
                        // The kept list names the bank beside the wave because of this box. A
                        // failed ASSERT leaves only this function; the test itself goes on to its
                        // own checks.
                        ASSERT_TRUE(mainWindow().checkBox(mw::kAutoUpdateBox).isChecked());
                        queueChooserRow(root() / "sounds", qs(wave));
                        // Read when the change runs, not when the action is built, so a test may
                        // set the flag after calling action(). This step is queued behind the
                        // choice of the row, and both before the click that opens the chooser.
                        if (chooserRefuses_) {
                            queueChooserKeptOpen(qs(wave));
                        }
                        click(mw::kReplaceButton);
                    },
                    {waveId(4), bankId()},
                    {},
                    ""};
        }
        if (name == "InsertSoundOptions") {
            return {{},
                    [this](int n) {
                        mainWindow().tabs(mw::kTabs).setCurrentIndex(0);
                        // The two changes touch different options, so the second writes something
                        // new without undoing the first.
                        if (n == 0) {
                            mainWindow().dropDown(mw::kLoadingMusicList).setCurrentText("OFF");
                        } else {
                            mainWindow().dropDown(mw::kEngineVolumeList).setCurrentText("3");
                        }
                        click(mw::kInsertSoundOptionsButton);
                    },
                    {optionsId()},
                    {},
                    ""};
        }
        ADD_FAILURE() << "no action " << name;
        return {};
    }

    /// The game's bytes an id stands for: the file, or for a circuit what the tool keeps of
    /// the circuits (every file of their folder but the pictures).
    std::vector<std::vector<std::byte>> gameBytes(const std::string& id) {
        // For a circuit this result is compared only with an earlier one of its own kind. The kept
        // copies are pictures, and those are compared with circuitPictures().
        if (id == gw::circuitBackupId(1)) {
            std::vector<std::vector<std::byte>> data;
            for (const auto& e : fs::directory_iterator(circuitsDir())) {
                if (e.path().extension() != ".bmp") {
                    data.push_back(readBytes(e.path()));
                }
            }
            return data;
        }
        return {readBytes(host(id))};
    }
    /// What the game held of circuit 1 before its first INSERT: its extracted pictures.
    std::vector<std::vector<std::byte>> circuitPictures() {
        // Track first, then sky: keptOf() lists its digests in the same order, and the test
        // compares the two by index.
        return {readBytes(circuitsDir() / "track01.bmp"),
                readBytes(circuitsDir() / "skylin01.bmp")};
    }
    /// The kept copies of an id, in the same order, and the record of when and by what.
    struct Kept {
        // bytes[i] is the copy whose digest is sha256[i]. A circuit has two entries, a single file
        // one, and an item without a digest none.
        std::vector<std::vector<std::byte>> bytes;
        std::vector<std::string> sha256;
        std::string takenAt, takenBy;
        gw::BackupState state{};
    };
    // Gives nullopt when the store lists no such item, or when it lists a circuit that the
    // manifest does not hold. The store is opened anew on each call, so the answer shows what is
    // kept at that moment.
    std::optional<Kept> keptOf(const std::string& id) {
        const std::optional<gw::BackupItem> item = kept(id);
        if (!item) {
            return std::nullopt;
        }
        Kept k{{}, {}, item->takenAt, item->takenBy, item->state};
        if (item->circuit) {
            // A circuit is kept as two pictures, so its digests are taken from its manifest entry
            // and not from the item's single sha256.
            const gw::BackupManifest m = store().load();
            const gw::KeptCircuit* c = m.findCircuit(*item->circuit);
            if (c == nullptr) {
                return std::nullopt;
            }
            k.sha256 = {c->track.sha256, c->sky.sha256};
        } else if (item->sha256) {
            k.sha256 = {*item->sha256};
        }
        for (const std::string& sha : k.sha256) {
            k.bytes.push_back(keptBytes(sha));
        }
        return k;
    }

    QString boxes() const { return messages.texts().join(" | "); }
};

TEST_P(BackupActions, TheOriginalIsKeptAtTheFirstChangeAndASecondLeavesItAsItWas) {
    WritingAction a = action(GetParam());
    if (a.prepare) {
        a.prepare();
    }
    std::map<std::string, std::vector<std::vector<std::byte>>> originals;
    for (const std::string& id : a.kept) {
        // For the circuit the originals are its two extracted pictures, while gameBytes() would
        // give the tool's data files.
        originals[id] = id == gw::circuitBackupId(1) ? circuitPictures() : gameBytes(id);
        EXPECT_FALSE(kept(id)) << id << " is kept before any change";
    }
    // Boxes shown during prepare must not count among those of the change.
    messages.clear();

    a.change(0);
    ASSERT_EQ(messages.texts(), a.boxes) << boxes().toStdString();
    std::map<std::string, Kept> first;
    for (const std::string& id : a.kept) {
        SCOPED_TRACE(id);
        const std::optional<Kept> k = keptOf(id);
        ASSERT_TRUE(k) << "no original kept";
        // Stops here if the counts differ, as the loop below uses one index for both lists.
        ASSERT_EQ(k->bytes.size(), originals[id].size());
        for (std::size_t i = 0; i < k->bytes.size(); ++i) {
            EXPECT_EQ(k->bytes[i], originals[id][i]) << "the kept copy is not the original";
            // The digest is worked out afresh from the original bytes, so a copy filed under a
            // wrong digest is noticed too.
            EXPECT_EQ(k->sha256[i], gw::sha256Hex(originals[id][i]));
        }
        EXPECT_EQ(k->state, gw::BackupState::ChangedByEditor);
        first[id] = *k;
    }
    std::map<std::string, std::vector<std::vector<std::byte>>> afterFirst;
    for (const std::string& id : a.kept) {
        afterFirst[id] = gameBytes(id);
        // The circuit is left out because its originals are pictures and gameBytes() gives other
        // files: the two would differ even if nothing had been inserted.
        if (id != gw::circuitBackupId(1)) {
            EXPECT_NE(afterFirst[id], originals[id]) << id << ": the action changed nothing";
        }
    }

    messages.clear();
    a.change(1);
    ASSERT_EQ(messages.texts(), a.boxes) << boxes().toStdString();
    for (const std::string& id : a.kept) {
        SCOPED_TRACE(id);
        const std::optional<Kept> k = keptOf(id);
        ASSERT_TRUE(k);
        EXPECT_EQ(k->bytes, first[id].bytes);
        EXPECT_EQ(k->sha256, first[id].sha256);
        EXPECT_EQ(k->takenAt, first[id].takenAt);
        EXPECT_EQ(k->takenBy, first[id].takenBy);
        EXPECT_EQ(k->state, gw::BackupState::ChangedByEditor);
        // Without this, a second change that did nothing would pass all the checks above. It is
        // also the only such check for the circuit.
        EXPECT_NE(gameBytes(id), afterFirst.at(id)) << "the second change changed nothing";
    }
}

TEST_P(BackupActions, AnOriginalThatCannotBeKeptStopsTheActionWithOneBox) {
    WritingAction a = action(GetParam());
    if (a.prepare) {
        a.prepare();
    }
    const fs::path manifest = store().folder() / "manifest.json";
    // nullopt stands for a missing manifest, so one that first appears during the refused action
    // counts as a difference, just like altered text.
    const std::optional<std::string> manifestBefore =
        fs::exists(manifest) ? std::optional(gw::test::readText(manifest)) : std::nullopt;
    // Comes after prepare, so that only the change itself meets the closed folder.
    makeBackupFolderReadOnly();
    std::map<std::string, std::vector<std::vector<std::byte>>> before;
    for (const std::string& id : a.kept) {
        before[id] = gameBytes(id);
    }
    // Runs up to here, such as those of the circuit's extraction, are passed over below. Later
    // runs of other tools are allowed; only a.tool must be absent.
    const std::size_t runs = toolRuns().size();
    messages.clear();

    chooserRefuses_ = true;
    a.change(0);

    ASSERT_EQ(messages.records.size(), 1u) << boxes().toStdString();
    const QString box = messages.texts()[0];
    EXPECT_TRUE(box.contains("Error  70 - ")) << box.toStdString();
    EXPECT_TRUE(box.contains("could not be kept in " + qs(store().folder().string())))
        << box.toStdString();
    // The wording depends on the action, so either sentence will do.
    EXPECT_TRUE(box.contains("was not changed") || box.contains("nothing was inserted"))
        << box.toStdString();
    for (const std::string& id : a.kept) {
        EXPECT_EQ(gameBytes(id), before[id]) << id << " was changed";
    }
    if (!a.tool.empty()) {
        const auto all = toolRuns();
        for (std::size_t i = runs; i < all.size(); ++i) {
            EXPECT_NE(all[i].program(), a.tool) << "the tool ran";
        }
    }
    if (a.tool == "f1rspal.exe") {
        EXPECT_EQ(readBytes(carDir() / "car03.bmp"), bitmapBytes(256, 256, 24, 300))
            << "the picture was converted";
    }
    EXPECT_EQ(fs::exists(manifest) ? std::optional(gw::test::readText(manifest)) : std::nullopt,
              manifestBefore);
}

// The names serve twice, as the key that action() looks up and as the end of the test's name.
// GoogleTest wants the latter unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Tabs, BackupActions,
                         ::testing::Values("CarInsert", "CarInsertAll", "CarInsert24Bit",
                                           "TrackInsert", "InsertSettings", "Replace",
                                           "InsertSoundOptions"),
                         [](const auto& info) { return std::string(info.param); });

} // namespace
} // namespace gw::uitest
