// The window of the kept originals, opened from the INFO tab: the list with each original's
// state, the restore of one, several or all originals with the question for those changed
// elsewhere, the tabs showing what the game holds afterwards, the check of the kept copies,
// and the window used from the keyboard and heard by a screen reader.

#include "sounds/sound_bank.h"
#include "sounds/sound_options.h"
#include "sounds/sound_settings.h"
#include "tests/ui/ui_backup_support.h"
#include "tests/ui/ui_chooser_support.h"
#include "ui/control_caption.h"
#include "ui/qt_text.h"

#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <algorithm>

namespace fs = std::filesystem;
using gw::test::readBytes;
using gw::test::writeBytes;

namespace gw::uitest {
namespace {

using gw::ui::qs;

const std::string kUnchanged = "unchanged since kept";
const std::string kByEditor = "changed by the editor";
const std::string kElsewhere = "changed elsewhere";

class BackupsWindowTest : public BackupUiTest {
  protected:
    // The sound's volume as the bank holds it, changed through the core's INSERT SETTINGS.
    void writeVolume(int row, const std::string& volume) {
        gw::SoundPanel p =
            gw::panelFromEntry(gw::loadSoundRow(context().paths(), context().state(), row));
        p.volume = volume;
        gw::writeSoundSettings(context().paths(), context().state(), row, p);
    }
    void writeOptions(const char* music, const char* volume, const char* fade) {
        gw::writeSoundOptions(context().paths(), context().state(), music, volume, fade);
    }
    // Another program's change of a game file: a line added at its end.
    void changeElsewhere(const fs::path& file) {
        writeBytes(file, [&] {
            auto b = readBytes(file);
            for (char c : std::string("; another program\r\n")) {
                b.push_back(std::byte(c));
            }
            return b;
        }());
    }
    // A picture of the player's, put in place through the chooser as NEW does.
    fs::path paint(const std::string& name, int seed, int width = 256, int height = 256) {
        fs::create_directories(root() / "paint");
        writeBytes(root() / "paint" / name, bitmapBytes(width, height, 8, seed));
        return root() / "paint" / name;
    }
    // NEW CAR on row 3 with a picture of our own, then INSERT: the archive changes.
    void insertOwnCar(int seed) {
        mainWindow().tabs(mw::kTabs).setCurrentIndex(0);
        mainWindow().list(mw::kTeamList).setCurrentRow(3);
        queueChooserFile(paint("car.bmp", seed));
        click(mw::kNewCarButton);
        click(mw::kInsertCarButton);
    }
    // EXTRACT of circuit 1, NEW TRACK with a picture of our own, then INSERT.
    void insertOwnTrack(int seed) {
        mainWindow().tabs(mw::kTabs).setCurrentIndex(1);
        mainWindow().list(mw::kCircuitList).setCurrentRow(0);
        click(mw::kExtractTrackButton);
        // Of the extracted track's size, so that NEW TRACK takes it as it is.
        const QImage extracted(QString::fromStdString((circuitsDir() / "track01.bmp").string()));
        ASSERT_EQ(extracted.depth(), 8);
        queueChooserFile(paint("track.bmp", seed, extracted.width(), extracted.height()));
        click(mw::kNewTrackButton);
        click(mw::kInsertTrackButton);
    }

    std::string circuitOneName() const { return "circuit 1 (01 - MELBOURNE), track and sky"; }

    QString status(const WindowDriver& w) { return w.label(bk::kStatusLabel).text(); }
    QStringList questions() const {
        QStringList q;
        for (const auto& r : messages.records) {
            if (r.question) {
                q << r.text;
            }
        }
        return q;
    }
};

TEST_F(BackupsWindowTest, WithNothingKeptTheListIsEmptyAndSaysWhy) {
    WindowDriver w = openBackups();
    EXPECT_TRUE(rowsOf(w).empty());
    EXPECT_TRUE(status(w).startsWith("No original is kept yet")) << status(w).toStdString();
    EXPECT_TRUE(w.label(bk::kFolderLabel).text().contains(qs(store().folder().string())));
    EXPECT_FALSE(w.button(bk::kRestoreButton).isEnabled());
    EXPECT_FALSE(w.button(bk::kRestoreAllButton).isEnabled());
    EXPECT_TRUE(messages.records.empty()) << messages.texts().join("|").toStdString();
}

TEST_F(BackupsWindowTest, TheListShowsEveryKeptOriginalWithItsStateAsTheCommandLineDoes) {
    mainWindow().list(mw::kTeamList).setCurrentRow(0);
    click(mw::kInsertCarButton); // the picture the archive holds: the archive stays as it was
    writeVolume(7, "91");
    writeOptions("OFF", "7", "40");
    changeElsewhere(soundIni());
    insertOwnTrack(41);
    ASSERT_TRUE(messages.records.empty()) << messages.texts().join("|").toStdString();

    WindowDriver w = openBackups();
    const std::vector<ShownRow> expected{{archiveId(), kUnchanged},
                                         {bankId(), kByEditor},
                                         {optionsId(), kElsewhere},
                                         {circuitOneName(), kByEditor}};
    EXPECT_EQ(rowsOf(w), expected);
    // The states are the core's, row for row.
    const std::vector<gw::BackupItem> items = gw::listBackups(store());
    ASSERT_EQ(items.size(), expected.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        EXPECT_EQ(std::string(gw::stateText(items[i].state)), expected[i].state) << i;
        EXPECT_EQ(listOf(w).topLevelItem(int(i))->text(4).toStdString(), items[i].takenBy) << i;
    }
    EXPECT_EQ(listOf(w).topLevelItem(0)->text(2).toStdString(),
              std::to_string(fs::file_size(archive())) + " bytes");
    EXPECT_EQ(status(w), "4 originals kept, 1 changed elsewhere since the editor's last write.");
    // The first row is chosen on opening.
    EXPECT_EQ(listOf(w).selectedItems(), QList<QTreeWidgetItem*>{listOf(w).topLevelItem(0)});
    EXPECT_TRUE(w.button(bk::kRestoreButton).isEnabled());
    EXPECT_TRUE(w.button(bk::kRestoreAllButton).isEnabled());

    // A change made while the window is open shows at REFRESH.
    writeVolume(7, "92");
    changeElsewhere(host(bankId()));
    w.click(bk::kRefreshButton);
    EXPECT_EQ(rowsOf(w)[1], (ShownRow{bankId(), kElsewhere}));
    EXPECT_EQ(status(w), "4 originals kept, 2 changed elsewhere since the editor's last write.");
}

TEST_F(BackupsWindowTest, RestoringOneOriginalPutsItBackAndTheSoundTabShowsIt) {
    const auto bankBefore = readBytes(host(bankId()));
    const auto optionsBefore = readBytes(soundIni());
    // INSERT SETTINGS of sound 7 from the SOUND tab.
    mainWindow().tabs(mw::kTabs).setCurrentIndex(2);
    mainWindow().list(mw::kSoundList).setCurrentRow(7);
    const QString volumeBefore = mainWindow().textBox(mw::kVolumeBox).text();
    const QString volumeMine = volumeBefore == "90" ? "91" : "90";
    mainWindow().textBox(mw::kVolumeBox).setText(volumeMine);
    click(mw::kInsertSettingsButton);
    writeOptions("OFF", "7", "40");
    ASSERT_NE(readBytes(host(bankId())), bankBefore);
    const auto optionsMine = readBytes(soundIni());

    WindowDriver w = openBackups();
    choose(w, {bankId()});
    ASSERT_TRUE(w.button(bk::kRestoreButton).isEnabled());
    w.click(bk::kRestoreButton);

    EXPECT_TRUE(messages.records.empty()) << messages.texts().join("|").toStdString();
    EXPECT_EQ(readBytes(host(bankId())), bankBefore);
    EXPECT_EQ(readBytes(soundIni()), optionsMine) << "an original not chosen was restored";
    EXPECT_NE(optionsMine, optionsBefore);
    EXPECT_EQ(rowsOf(w), (std::vector<ShownRow>{{bankId(), kUnchanged}, {optionsId(), kByEditor}}));
    EXPECT_TRUE(status(w).startsWith("Restored: " + qs(bankId()) + ".")) << status(w).toStdString();
    // The SOUND tab shows the record the game now holds.
    EXPECT_EQ(mainWindow().textBox(mw::kVolumeBox).text(), volumeBefore);
    EXPECT_EQ(mainWindow().list(mw::kSoundList).currentRow(), 7);
}

TEST_F(BackupsWindowTest, RestoreAllPutsEveryOriginalBackAndTheTabsShowWhatTheGameHolds) {
    const auto archiveBefore = readBytes(archive());
    const auto car03Before = readBytes(carDir() / "car03.bmp");
    const auto bankBefore = readBytes(host(bankId()));
    const auto optionsBefore = readBytes(soundIni());
    insertOwnCar(61);
    insertOwnTrack(62);
    writeVolume(7, "91");
    mainWindow().tabs(mw::kTabs).setCurrentIndex(0);
    mainWindow().dropDown(mw::kLoadingMusicList).setCurrentText("OFF");
    click(mw::kInsertSoundOptionsButton);
    ASSERT_TRUE(messages.records.empty()) << messages.texts().join("|").toStdString();
    ASSERT_NE(readBytes(archive()), archiveBefore);
    const auto extractedTrack = readBytes(store()
                                              .copyFile(store().load().findCircuit(1)->track.sha256)
                                              .host); // the game's, as first extracted
    const std::size_t runsBefore = toolRuns().size();
    ASSERT_EQ(shownImage(mainWindow().picture(mw::kCarPicture)),
              fileImage(root() / "paint" / "car.bmp"));
    ASSERT_EQ(shownImage(mainWindow().picture(mw::kTrackPicture)),
              fileImage(root() / "paint" / "track.bmp"));

    WindowDriver w = openBackups();
    ASSERT_EQ(rowsOf(w).size(), 4u);
    w.click(bk::kRestoreAllButton);

    EXPECT_TRUE(messages.records.empty()) << messages.texts().join("|").toStdString();
    EXPECT_EQ(readBytes(archive()), archiveBefore);
    EXPECT_EQ(readBytes(host(bankId())), bankBefore);
    EXPECT_EQ(readBytes(soundIni()), optionsBefore);
    for (const ShownRow& r : rowsOf(w)) {
        EXPECT_EQ(r.state, kUnchanged) << r.name;
    }
    // The car pictures came out of the restored archive, the circuit's kept pictures went back
    // in through the tool and came out again.
    const auto runs = toolRuns();
    std::vector<std::string> after;
    for (std::size_t i = runsBefore; i < runs.size(); ++i) {
        after.push_back(runs[i].program() + " " + runs[i].argv.back());
    }
    EXPECT_EQ(after, (std::vector<std::string>{"f1rstex.exe all", "f1tradv.exe skylin01.bmp",
                                               "f1tradv.exe 1"}));
    EXPECT_EQ(readBytes(carDir() / "car03.bmp"), car03Before);
    EXPECT_EQ(readBytes(circuitsDir() / "track01.bmp"), extractedTrack);
    // The tabs: the team and the circuit stay chosen and show the game's pictures, the sound
    // options the game's values.
    EXPECT_EQ(mainWindow().list(mw::kTeamList).currentRow(), 3);
    EXPECT_EQ(shownImage(mainWindow().picture(mw::kCarPicture)), fileImage(carDir() / "car03.bmp"));
    EXPECT_EQ(mainWindow().list(mw::kCircuitList).currentRow(), 0);
    EXPECT_EQ(shownImage(mainWindow().picture(mw::kTrackPicture)),
              fileImage(circuitsDir() / "track01.bmp"));
    EXPECT_EQ(mainWindow().dropDown(mw::kLoadingMusicList).currentText(), "ON");
}

struct ElsewhereCase {
    const char* name;
    bool chooseOnlyIt; ///< RESTORE of that one row, else RESTORE ALL
    bool yes;          ///< the player's answer
};

void PrintTo(const ElsewhereCase& c, std::ostream* os) {
    *os << c.name;
}

class ChangedElsewhere : public BackupsWindowTest,
                         public ::testing::WithParamInterface<ElsewhereCase> {};

TEST_P(ChangedElsewhere, IsRestoredOnlyWhenThePlayerSaysYesToTheQuestionThatNamesIt) {
    const ElsewhereCase c = GetParam();
    const auto bankBefore = readBytes(host(bankId()));
    const auto optionsBefore = readBytes(soundIni());
    writeVolume(7, "91");
    const auto bankMine = readBytes(host(bankId()));
    writeOptions("OFF", "7", "40");
    changeElsewhere(soundIni());
    const auto optionsElsewhere = readBytes(soundIni());

    WindowDriver w = openBackups();
    messages.answers.push_back(c.yes);
    if (c.chooseOnlyIt) {
        choose(w, {optionsId()});
        w.click(bk::kRestoreButton);
    } else {
        w.click(bk::kRestoreAllButton);
    }

    ASSERT_EQ(messages.records.size(), 1u) << messages.texts().join("|").toStdString();
    const QString q = messages.records[0].text;
    EXPECT_TRUE(messages.records[0].question);
    EXPECT_TRUE(q.contains("\n  " + qs(optionsId()) + "\n")) << q.toStdString();
    EXPECT_FALSE(q.contains(qs(bankId()))) << "names a file that was not changed elsewhere";
    EXPECT_EQ(q.contains("the other 1"), !c.chooseOnlyIt) << q.toStdString();

    EXPECT_EQ(readBytes(soundIni()), c.yes ? optionsBefore : optionsElsewhere);
    EXPECT_EQ(readBytes(host(bankId())), c.chooseOnlyIt ? bankMine : bankBefore);
    const std::string optionsState = c.yes ? kUnchanged : kElsewhere;
    const std::string bankState = c.chooseOnlyIt ? kByEditor : kUnchanged;
    EXPECT_EQ(rowsOf(w),
              (std::vector<ShownRow>{{bankId(), bankState}, {optionsId(), optionsState}}));
    EXPECT_EQ(status(w).contains("Left as they are: " + qs(optionsId())), !c.yes)
        << status(w).toStdString();
    if (c.chooseOnlyIt && !c.yes) {
        EXPECT_TRUE(status(w).startsWith("Nothing was restored.")) << status(w).toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Answers, ChangedElsewhere,
                         ::testing::Values(ElsewhereCase{"RestoreYes", true, true},
                                           ElsewhereCase{"RestoreNo", true, false},
                                           ElsewhereCase{"RestoreAllYes", false, true},
                                           ElsewhereCase{"RestoreAllNo", false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BackupsWindowTest, AKeptCopyThatIsDamagedIsNamedByVerifyAndNeverRestored) {
    writeOptions("OFF", "7", "40");
    writeVolume(7, "91");
    const auto bankMine = readBytes(host(bankId()));
    const std::string sha = *kept(bankId())->sha256;
    writeBytes(store().copyFile(sha).host, gw::test::bytesOf("not the bank"));

    WindowDriver w = openBackups();
    w.click(bk::kVerifyButton);
    ASSERT_EQ(messages.records.size(), 1u);
    EXPECT_TRUE(messages.texts()[0].contains(qs(bankId()) + ": the kept copy"))
        << messages.texts()[0].toStdString();
    EXPECT_FALSE(messages.texts()[0].contains(qs(optionsId())));
    messages.clear();

    w.click(bk::kRestoreAllButton);
    // The options, kept before it, went back; the bank stays as the editor wrote it.
    ASSERT_EQ(messages.records.size(), 1u) << messages.texts().join("|").toStdString();
    const QString box = messages.texts()[0];
    EXPECT_TRUE(box.startsWith("Not every original was restored.")) << box.toStdString();
    EXPECT_TRUE(box.contains("Error  57 - ")) << box.toStdString();
    EXPECT_EQ(readBytes(host(bankId())), bankMine);
    EXPECT_TRUE(box.contains("\n  " + qs(optionsId()) + "\n")) << box.toStdString();
    // VERIFY's finding stays in the bank's row.
    EXPECT_EQ(rowsOf(w), (std::vector<ShownRow>{{optionsId(), kUnchanged},
                                                {bankId(), "kept copy missing or damaged"}}));
}

TEST_F(BackupsWindowTest, AnUnreadableListIsSaidOnceAndOffersNoRestore) {
    writeVolume(7, "91");
    const auto bankMine = readBytes(host(bankId()));
    gw::test::writeText(store().folder() / "manifest.json", "{ not a manifest");

    WindowDriver w = openBackups();
    ASSERT_EQ(messages.records.size(), 1u);
    EXPECT_TRUE(messages.texts()[0].contains("Error  13 - ")) << messages.texts()[0].toStdString();
    EXPECT_TRUE(rowsOf(w).empty());
    EXPECT_TRUE(status(w).startsWith("The kept originals could not be read."));
    EXPECT_FALSE(w.button(bk::kRestoreAllButton).isEnabled());
    EXPECT_EQ(readBytes(host(bankId())), bankMine);
}

TEST_F(BackupsWindowTest, TheWindowIsUsedFromTheKeyboard) {
    const auto bankBefore = readBytes(host(bankId()));
    writeVolume(7, "91");
    writeOptions("OFF", "7", "40");
    mainWindow().tabs(mw::kTabs).setCurrentIndex(4);
    QApplication::setActiveWindow(&main());
    // A mnemonic presses its button and lets it go a moment later, as a click does.
    QTest::keyClick(&main(), Qt::Key_B, Qt::AltModifier); // BACKUPS...
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return main().existingBackups() != nullptr && main().existingBackups()->isVisible();
    }));
    gw::ui::BackupsWindow* window = main().existingBackups();
    QApplication::setActiveWindow(window);
    WindowDriver w(*window);
    QTreeWidget& list = listOf(w);
    EXPECT_EQ(QApplication::focusWidget(), &list);

    // The first row is chosen; Down chooses the next one instead, Up the first again.
    QTest::keyClick(&list, Qt::Key_Down);
    EXPECT_EQ(listOf(w).selectedItems(), QList<QTreeWidgetItem*>{listOf(w).topLevelItem(1)});
    QTest::keyClick(&list, Qt::Key_Up); // the bank
    EXPECT_EQ(listOf(w).selectedItems(), QList<QTreeWidgetItem*>{listOf(w).topLevelItem(0)});
    QTest::keyClick(&list, Qt::Key_Return); // Enter restores nothing
    EXPECT_NE(readBytes(host(bankId())), bankBefore);
    QTest::keyClick(window, Qt::Key_R, Qt::AltModifier); // RESTORE
    ASSERT_TRUE(QTest::qWaitFor([&] { return readBytes(host(bankId())) == bankBefore; }));
    EXPECT_EQ(rowsOf(w)[0].state, kUnchanged);
    EXPECT_EQ(rowsOf(w)[1].state, kByEditor);

    // Tab goes through the buttons in their row; Escape closes.
    std::vector<QString> order;
    list.setFocus();
    for (int i = 0; i < 5; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        order.push_back(QApplication::focusWidget()->objectName());
    }
    EXPECT_EQ(order, (std::vector<QString>{"cmdRestore", "cmdRestoreAll", "cmdVerify", "cmdRefresh",
                                           "cmdCloseBackups"}));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(messages.records.empty()) << messages.texts().join("|").toStdString();
}

// Every text a screen reader is told of the window's items, depth first.
void collectTexts(QAccessibleInterface* a, QStringList& out, int depth = 0) {
    if (a == nullptr || depth > 4) {
        return;
    }
    out << a->text(QAccessible::Name);
    for (int i = 0; i < a->childCount(); ++i) {
        collectTexts(a->child(i), out, depth + 1);
    }
}

TEST_F(BackupsWindowTest, AScreenReaderHearsEveryCaptionAndEachRowWithItsState) {
    writeVolume(7, "91");
    writeOptions("OFF", "7", "40");
    changeElsewhere(soundIni());
    WindowDriver w = openBackups();
    for (const auto& c : bk::kAll) {
        QWidget& widget = w.widget(c);
        const QString caption = shownCaption(widget);
        if (!caption.isEmpty()) {
            EXPECT_EQ(w.accessibleName(c), QString(caption).remove('&')) << c.objectName;
        }
    }
    EXPECT_EQ(w.accessibleName(bk::kList), "Kept originals");
    EXPECT_EQ(w.accessibleName(bk::kStatusLabel),
              "2 originals kept, 1 changed elsewhere since the editor's last write.");
    QStringList heard;
    collectTexts(QAccessible::queryAccessibleInterface(&listOf(w)), heard);
    EXPECT_TRUE(heard.contains(qs(bankId()) + ", " + qs(kByEditor)))
        << heard.join("|").toStdString();
    EXPECT_TRUE(heard.contains(qs(optionsId()) + ", " + qs(kElsewhere)))
        << heard.join("|").toStdString();
}

} // namespace
} // namespace gw::uitest
