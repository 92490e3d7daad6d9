// The backups window after VERIFY finds a kept copy damaged (the row says so, in a player's
// words, until the next check finds it sound), RESTORE of one of two files one action
// changed together (a wave and its bank record), which asks before it puts back both, and the
// editor's start putting back a record write that a crash cut short.

#include "backup/sha256.h"
#include "backup/write_journal.h"
#include "install/sound_table.h"
#include "sounds/sound_bank.h"
#include "sounds/sound_settings.h"
#include "state/game_paths.h"
#include "state/ubi_ini.h"
#include "tests/ui/ui_backup_support.h"
#include "tests/ui/ui_chooser_support.h"
#include "ui/qt_text.h"

#include <QAccessible>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace fs = std::filesystem;
using gw::test::readBytes;
using gw::test::writeBytes;

namespace gw::uitest {
namespace {

using gw::ui::qs;

// The helpers set up a change through the sound functions, without the window, and read back what
// the window shows and what it gives a screen reader.
class BackupsVerifyTest : public BackupUiTest {
  protected:
    // Loads the whole row, replaces only the volume and writes it all back, so the other settings
    // keep their values. The caller counts on this write having kept the bank's original first.
    void writeVolume(int row, const std::string& volume) {
        gw::SoundPanel p =
            gw::panelFromEntry(gw::loadSoundRow(context().paths(), context().state(), row));
        p.volume = volume;
        gw::writeSoundSettings(context().paths(), context().state(), row, p);
    }
    QString status(const WindowDriver& w) { return w.label(bk::kStatusLabel).text(); }
    // Here the row is a position in the list of originals, not a sound number.
    QString heardRow(const WindowDriver& w, int row) {
        return listOf(w).topLevelItem(row)->data(0, Qt::AccessibleTextRole).toString();
    }
};

TEST_F(BackupsVerifyTest, VerifyMarksTheDamagedRowInAPlayersWordsUntilItIsSoundAgain) {
    writeVolume(7, "91");
    const std::string sha = *kept(bankId())->sha256;
    // The store finds a copy by the hash of its content, so this path stays the same while the
    // bytes in it are spoiled and later put back.
    const fs::path copy = store().copyFile(sha).host;
    const auto original = readBytes(copy);
    writeBytes(copy, gw::test::bytesOf("not the bank"));

    WindowDriver w = openBackups();
    // The copy is already spoiled, yet the row still tells only of the editor's change: opening
    // the window does not report the damage, VERIFY does.
    ASSERT_EQ(rowsOf(w), (std::vector<ShownRow>{{bankId(), "changed by the editor"}}));
    w.click(bk::kVerifyButton);
    ASSERT_EQ(messages.records.size(), 1u);
    EXPECT_TRUE(messages.texts()[0].startsWith("1 kept original is missing or damaged: bnk_0.bnm."))
        << messages.texts()[0].toStdString();
    EXPECT_EQ(rowsOf(w), (std::vector<ShownRow>{{bankId(), "kept copy missing or damaged"}}));
    EXPECT_EQ(heardRow(w, 0), qs(bankId()) + ", kept copy missing or damaged");
    EXPECT_TRUE(status(w).startsWith("1 kept original is missing or damaged: bnk_0.bnm."))
        << status(w).toStdString();
    EXPECT_EQ(w.accessibleName(bk::kStatusLabel), status(w));
    // Without this the count of one message after the second VERIFY would include the first.
    messages.clear();

    writeBytes(copy, original);
    w.click(bk::kVerifyButton);
    ASSERT_EQ(messages.records.size(), 1u);
    EXPECT_EQ(messages.texts()[0], "All kept originals are intact.");
    // Only the copy was mended. The bank in the game still holds volume 91, so the row goes back
    // to telling of that change.
    EXPECT_EQ(rowsOf(w), (std::vector<ShownRow>{{bankId(), "changed by the editor"}}));
    EXPECT_TRUE(status(w).startsWith("All kept originals are intact.")) << status(w).toStdString();
}

struct PartnerCase {
    const char* name;
    bool yes; ///< the player's answer to the question
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in place of its
// raw bytes.
void PrintTo(const PartnerCase& c, std::ostream* os) {
    *os << c.name;
}

class Partners : public BackupsVerifyTest, public ::testing::WithParamInterface<PartnerCase> {};

// Replaces wave 4 through the window, so that one action changes the wave and the bank, then
// chooses the wave alone for RESTORE. The answer decides whether both files go back or neither
// does.
TEST_P(Partners, RestoreOfAReplacedWaveAsksAndPutsBackItsBankRecordWithIt) {
    const auto waveBefore = readBytes(host(waveId(4)));
    const auto bankBefore = readBytes(host(bankId()));
    mainWindow().tabs(mw::kTabs).setCurrentIndex(2);
    mainWindow().list(mw::kSoundList).setCurrentRow(4);
    fs::create_directories(root() / "sounds");
    writeBytes(root() / "sounds" / "mine.wav", gw::test::waveFile(22050, 1, 16, 700));
    // The test needs REPLACE to write the bank record too; with the wave alone changed there would
    // be no partner to ask about.
    ASSERT_TRUE(mainWindow().checkBox(mw::kAutoUpdateBox).isChecked());
    queueChooserRow(root() / "sounds", "mine.wav");
    click(mw::kReplaceButton);
    const auto waveMine = readBytes(host(waveId(4)));
    const auto bankMine = readBytes(host(bankId()));
    ASSERT_NE(waveMine, waveBefore);
    ASSERT_NE(bankMine, bankBefore) << "REPLACE did not write the record";
    messages.clear();

    WindowDriver w = openBackups();
    // The answer is queued before the click, because the question comes up while RESTORE is still
    // running.
    messages.answers.push_back(GetParam().yes);
    choose(w, {waveId(4)});
    w.click(bk::kRestoreButton);

    ASSERT_EQ(messages.records.size(), 1u) << messages.texts().join("|").toStdString();
    const QString question = messages.texts()[0];
    EXPECT_TRUE(messages.records[0].question);
    EXPECT_TRUE(question.startsWith("The original chosen was changed together with another"))
        << question.toStdString();
    EXPECT_TRUE(question.contains("\n\n  " + qs(waveId(4)) + "\n  " + qs(bankId()) +
                                  "\n\nYes: restore both together."))
        << question.toStdString();
    if (GetParam().yes) {
        EXPECT_EQ(readBytes(host(waveId(4))), waveBefore);
        EXPECT_EQ(readBytes(host(bankId())), bankBefore);
        EXPECT_TRUE(status(w).startsWith("Restored: " + qs(waveId(4)) + ", " + qs(bankId())))
            << status(w).toStdString();
    } else {
        // Compared with the bytes read after REPLACE: a No must leave the player's own wave and
        // record in place.
        EXPECT_EQ(readBytes(host(waveId(4))), waveMine);
        EXPECT_EQ(readBytes(host(bankId())), bankMine);
        EXPECT_TRUE(status(w).startsWith("Nothing was restored.")) << status(w).toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Answers, Partners,
                         ::testing::Values(PartnerCase{"Yes", true}, PartnerCase{"No", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The test calls start() itself, so it can prepare the files on disk before the editor runs.
class StartRepair : public UiTest {};

TEST_F(StartRepair, TheEditorsStartPutsBackARecordWriteACrashCutShort) {
    // The state a crash leaves in the middle of INSERT SETTINGS of sound 7: the bank kept, the
    // journal's note of the write made durable, the record half new.
    gw::EditorState st;
    st.foundGame(gw::locateCarDir(context().paths()));
    const std::string bankPath = gw::bankPath(st.gamePaths().DataDir);
    const fs::path bank = context().paths().toHost(bankPath);
    gw::SoundPanel p = gw::panelFromEntry(gw::loadSoundRow(context().paths(), st, 7));
    p.volume = "91";
    // A complete write comes first: it has the bank kept, and its result, volume 91, is the state
    // the repair must return to.
    gw::writeSoundSettings(context().paths(), st, 7, p);
    const auto before = readBytes(bank);
    const gw::BackupStore store = gw::BackupStore::forGame(context().paths(), st);

    const std::uint64_t offset = gw::SoundTable::recordOffset(7);
    gw::JournalEntry note;
    note.path = bankPath;
    note.kind = gw::JournalEntry::Kind::Record;
    note.offset = offset;
    note.oldBytes.assign(before.begin() + long(offset), before.begin() + long(offset) + 60);
    note.newBytes = note.oldBytes;
    for (std::byte& b : note.newBytes) {
        // Inverting makes each new byte differ from the old one, 0x00 becoming 0xFF, so a byte
        // left unrepaired cannot go unnoticed.
        b = ~b;
    }
    auto withNew = before;
    std::copy(note.newBytes.begin(), note.newBytes.end(), withNew.begin() + long(offset));
    // Both hashes cover the whole bank, not just the record, so the new bytes are first put into a
    // full copy.
    note.before = gw::sha256Hex(before);
    note.after = gw::sha256Hex(withNew);
    gw::WriteJournal(store.journalFile()).append(note);
    auto torn = before;
    // The first 30 of the 60 bytes are new and the other 30 old, so the bank matches neither hash
    // in the note.
    std::copy(note.newBytes.begin(), note.newBytes.begin() + 30, torn.begin() + long(offset));
    writeBytes(bank, torn);

    // The note and the torn bank must both be on disk by now, since the repair is part of the
    // start.
    start();
    ASSERT_TRUE(started());
    EXPECT_EQ(readBytes(bank), before);
    EXPECT_TRUE(messages.records.empty()) << messages.texts().join("|").toStdString();
    // The SOUND tab reads the record as it was before the cut write.
    mainWindow().tabs(mw::kTabs).setCurrentIndex(2);
    mainWindow().list(mw::kSoundList).setCurrentRow(7);
    EXPECT_EQ(mainWindow().textBox(mw::kVolumeBox).text(), "91");
}

} // namespace
} // namespace gw::uitest
