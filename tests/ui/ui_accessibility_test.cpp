// What a screen reader is told, read through Qt's accessibility interface: every caption as
// it stands, also after it changes; the chooser's wave details with their captions; and the
// drop-down lists by their labels, with their values.

#include "tests/support/test_support.h"
#include "tests/ui/ui_chooser_support.h"
#include "tests/ui/ui_fixture.h"
#include "ui/control_caption.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSet>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <functional>
#include <span>

namespace gw::uitest {
namespace {

namespace fs = std::filesystem;
using gw::ui::names::Control;

// A caption as a listener hears it: the mnemonic's "&" is not spoken.
QString heard(QString caption) {
    // The parameter is a copy, so the caller's caption keeps its mnemonic: "E&XIT" is returned as
    // "EXIT" while the control still holds "E&XIT".
    return caption.remove('&');
}

// The comparison helper takes whichever window and table it is given, so the main window, the
// chooser and the splash are all held to the same rule.
class AccessibilityTest : public StartedUiTest {
  protected:
    // Every control of the table that shows a caption is named by it, as it reads now.
    void expectCaptionsHeard(QWidget& window, std::span<const Control> table) {
        const WindowDriver driver(window);
        // Counts the captions really compared, because a table whose controls were all skipped
        // would otherwise pass without a single check.
        int captions = 0;
        for (const Control& c : table) {
            if (c.objectName == mw::kFocusHolder.objectName) {
                continue; // named for what it does: its caption is a leftover of the design
            }
            QWidget& w = driver.widget(c);
            // Empty for a control that shows no caption; such a control is skipped here, and the
            // lists and boxes have tests of their own below.
            const QString caption = shownCaption(w);
            // A tab's caption is its tab's, in the tab bar (below); the page shows none.
            if (caption.isEmpty() || qobject_cast<QStackedWidget*>(w.parentWidget())) {
                continue;
            }
            ++captions;
            // The caption is read from the widget and not from the table, so the check still holds
            // after the program has relabelled a control. The control's object name is printed on
            // failure, since many controls share this line.
            EXPECT_EQ(driver.accessibleName(c), heard(caption)) << c.objectName;
        }
        EXPECT_GT(captions, 0);
    }

    void giveCircuitPictures(int n) {
        // Pads the number to two digits, as the picture files are named: 10 gives track10.bmp and
        // skylin10.bmp, 3 would give track03.bmp.
        const QString nn = QString("%1").arg(n, 2, 10, QChar('0'));
        // Two car pictures stand in for the track and the sky, which is enough where only captions
        // are compared. Without overwrite_existing, copy_file would throw if the circuit already
        // had a picture.
        fs::copy_file(carDir() / "car01.bmp", circuitsDir() / ("track" + nn + ".bmp").toStdString(),
                      fs::copy_options::overwrite_existing);
        fs::copy_file(carDir() / "car02.bmp",
                      circuitsDir() / ("skylin" + nn + ".bmp").toStdString(),
                      fs::copy_options::overwrite_existing);
    }
};

TEST_F(AccessibilityTest, EveryCaptionIsTheNameOfItsControl) {
    expectCaptionsHeard(main(), ui::names::main_window::kAll);
    expectCaptionsHeard(main().chooser(), ui::names::chooser::kAll);
    expectCaptionsHeard(splash(), ui::names::splash::kAll);
    // The tabs, as the tab bar tells them.
    QTabWidget& tabs = mainWindow().tabs(mw::kTabs);
    QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(tabs.tabBar());
    ASSERT_NE(bar, nullptr);
    ASSERT_GE(bar->childCount(), tabs.count()); // the tabs, then its scroll buttons
    // Named without the blanks that space the captions, the open page's tab selected.
    for (int current : {4, 1}) {
        tabs.setCurrentIndex(current);
        for (int i = 0; i < tabs.count(); ++i) {
            EXPECT_EQ(bar->child(i)->text(QAccessible::Name), heard(tabs.tabText(i)).trimmed())
                << i;
            EXPECT_EQ(bar->child(i)->state().selected, i == current) << i;
        }
    }
    // Before start-up, as the windows are built.
    gw::ui::MainWindow built(context());
    expectCaptionsHeard(built, ui::names::main_window::kAll);
}

TEST_F(AccessibilityTest, ACaptionThatChangesIsHeardAsItReadsNow) {
    // The row is looked up by the sound's name, so the expected captions below do not depend on
    // where the sound stands in the list.
    const int vbrboo = rowOf(mainWindow().list(mw::kSoundList), "vbrboo");
    ASSERT_GE(vbrboo, 0);
    struct Case {
        const char* what;
        std::function<void()> act;
        const Control& control;
        const char* caption;
    };
    // The cases run in this order on one window and build on each other. The two with an empty
    // action check a second button after the selection made by the case before them, so they must
    // stay directly behind it.
    const Case cases[] = {
        {"a team", [&] { mainWindow().list(mw::kTeamList).setCurrentRow(3); }, mw::kInsertCarButton,
         "INSERT - WILLIAMS"},
        {"a circuit without pictures",
         [&] { mainWindow().list(mw::kCircuitList).setCurrentRow(3); }, mw::kInsertTrackButton,
         "INSERT - N/A"},
        {"circuit 10",
         [&] {
             // The pictures have to exist before the row is chosen, because the caption depends on
             // whether the circuit has any. Row 9 is circuit 10, as rows count from 0.
             giveCircuitPictures(10);
             mainWindow().list(mw::kCircuitList).setCurrentRow(9);
         },
         mw::kExtractTrackButton, "EXTRACT - 10"},
        {"circuit 10's insert", [] {}, mw::kInsertTrackButton, "INSERT - 10"},
        {"a sound", [&] { mainWindow().list(mw::kSoundList).setCurrentRow(vbrboo); },
         mw::kPlayButton, "PLAY - vbrboo"},
        {"the sound's replace", [] {}, mw::kReplaceButton, "REPLACE - vbrboo"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.act();
        // The first check proves that the selection changed the caption, the second that the
        // accessible name followed it. With the second alone, a failure would not tell which of
        // the two went wrong.
        EXPECT_EQ(mainWindow().button(c.control).text(), c.caption);
        EXPECT_EQ(mainWindow().accessibleName(c.control), c.caption);
    }
    EXPECT_TRUE(messages.records.empty()) << messages.texts().join(" | ").toStdString();
}

TEST_F(AccessibilityTest, EveryOpeningOfTheChooserIsHeardAsItReads) {
    // Each button opens the chooser with its own caption and OPEN caption; whatever it shows
    // then, every control of the chooser is heard by it, and so is the main window after the
    // selections that changed its captions.
    giveCircuitPictures(10);
    // A circuit with pictures, a team and a sound are chosen first, so that the buttons below have
    // something to act on and the main window's captions have already changed from those it was
    // built with.
    mainWindow().list(mw::kCircuitList).setCurrentRow(9);
    mainWindow().list(mw::kTeamList).setCurrentRow(3);
    mainWindow().list(mw::kSoundList).setCurrentRow(0);
    expectCaptionsHeard(main(), ui::names::main_window::kAll);
    const Control* buttons[] = {&mw::kNewCarButton,     &mw::kSaveCarButton,  &mw::kNewCarSetButton,
                                &mw::kSaveCarSetButton, &mw::kNewTrackButton, &mw::kSaveTrackButton,
                                &mw::kNewSkyButton,     &mw::kSaveSkyButton,  &mw::kReplaceButton};
    // Sets drop duplicates, so their sizes at the end count the distinct captions seen over all
    // nine openings.
    QSet<QString> openCaptions, windowCaptions;
    for (const Control* button : buttons) {
        SCOPED_TRACE(button->caption);
        // The checks on the chooser run inside the callback. If a button opened no chooser they
        // would be skipped in silence, and this flag turns that into a failure.
        bool opened = false;
        // Queued before the click, because the callback has to run while the chooser is open, and
        // the click further down is what opens it.
        queueChooser([&](ChooserDriver& c) {
            opened = true;
            const QString open = c.button(ch::kOpenButton).text();
            EXPECT_EQ(c.accessibleName(ch::kOpenButton), heard(open));
            // Checked apart from the next line, where an empty title and an empty name would
            // compare equal.
            EXPECT_FALSE(c.chooser.windowTitle().isEmpty());
            EXPECT_EQ(c.accessibleName(ch::kWindow), c.chooser.windowTitle());
            expectCaptionsHeard(c.chooser, ui::names::chooser::kAll);
            openCaptions << open;
            windowCaptions << c.chooser.windowTitle();
            // Leaves the chooser without choosing a file, so the next button starts from the same
            // selections.
            c.click(ch::kCancelButton);
        });
        click(*button);
        EXPECT_TRUE(opened);
    }
    // The five kinds of OPEN, and a window caption for each button.
    EXPECT_EQ(openCaptions.size(), 5) << openCaptions.values().join(", ").toStdString();
    // Nine buttons must give nine different titles; two buttons sharing one would leave the set at
    // eight.
    EXPECT_EQ(windowCaptions.size(), std::size(buttons))
        << windowCaptions.values().join(", ").toStdString();
    EXPECT_TRUE(messages.records.empty()) << messages.texts().join(" | ").toStdString();
}

TEST_F(AccessibilityTest, TheChoosersModeCaptionsAndWaveDetailsAreHeardWithTheirValues) {
    const fs::path dir = root() / "my sounds";
    fs::create_directories(dir);
    // The four numbers of the wave are those heard further down: rate 22050, 1 channel, 16 bits
    // and 122804 bytes of sound without the header.
    test::writeBytes(dir / "new.wav", test::waveFile(22050, 1, 16, 122804));
    mainWindow().list(mw::kSoundList).setCurrentRow(0);
    // Filled inside the callback while the chooser is open, and compared once the click has
    // returned.
    QStringList before, after;
    QString openName, windowName;
    // The order here is the order of the expected lists below; a control moved here must be moved
    // in both.
    const Control values[] = {ch::kRateValue, ch::kChannelsValue, ch::kResolutionValue,
                              ch::kSizeValue, ch::kVerdictValue};
    queueChooser([&](ChooserDriver& c) {
        openName = c.accessibleName(ch::kOpenButton);
        windowName = c.accessibleName(ch::kWindow);
        // No file is chosen yet, so the names gathered here are the bare captions, with no colon
        // and no value.
        for (const Control& v : values)
            before << c.accessibleName(v);
        // The folder comes first: the row of new.wav can only be found once the file list shows
        // that folder.
        c.folders().setPath(dir);
        c.files().setCurrentRow(rowOf(c.files(), "new.wav"));
        for (const Control& v : values)
            after << c.accessibleName(v);
        c.click(ch::kCancelButton);
    });
    click(mw::kReplaceButton);
    EXPECT_EQ(openName, "OPEN SOUND");
    EXPECT_EQ(windowName, "Select Replacement SOUND");
    EXPECT_EQ(before, (QStringList{"Sample Rate", "Channels", "Resolution", "File Size (-hdr)",
                                   "Can be Used"}));
    EXPECT_EQ(after, (QStringList{"Sample Rate: 22050", "Channels: 1", "Resolution: 16",
                                  "File Size (-hdr): 122804", "Can be Used: YES"}));

    // The car set procedures relabel OPEN while they work; the name follows.
    queueChooser([&](ChooserDriver& c) {
        c.folders().setPath(dir);
        // The name is typed without an extension; the file looked for after the save is paint.cst.
        c.textBox(ch::kFileNameBox).setText("paint");
        c.click(ch::kOpenButton);
    });
    click(mw::kSaveCarSetButton);
    // Proves that the save really ran before its caption is examined. The button is read after the
    // click has returned and still shows the working caption.
    ASSERT_TRUE(fs::exists(dir / "paint.cst"));
    EXPECT_EQ(chooserWindow().button(ch::kOpenButton).text(), "SAVING CARSET...");
    EXPECT_EQ(chooserWindow().accessibleName(ch::kOpenButton), "SAVING CARSET...");
    EXPECT_TRUE(messages.records.empty()) << messages.texts().join(" | ").toStdString();
}

// As Qt's own drop-down list: the entries as its one child with the shown one selected, and
// the shown entry as its text; a choice changes both.
TEST_F(AccessibilityTest, DropDownListsHaveTheirEntriesAsAChildAndTheShownOneAsText) {
    const WindowDriver w = mainWindow();
    for (const Control& list :
         {std::cref(mw::kRedList), std::cref(mw::kDepthList), std::cref(mw::kEngineDistanceList)}) {
        SCOPED_TRACE(std::string(list.objectName));
        QComboBox& box = w.dropDown(list);
        for (int index : {box.currentIndex(), box.count() - 1}) {
            box.setCurrentIndex(index);
            QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&box);
            ASSERT_NE(iface, nullptr);
            ASSERT_EQ(iface->childCount(), 1);
            QAccessibleInterface* entries = iface->child(0);
            ASSERT_NE(entries, nullptr);
            EXPECT_EQ(iface->indexOfChild(entries), 0);
            ASSERT_NE(entries->tableInterface(), nullptr);
            EXPECT_EQ(entries->tableInterface()->rowCount(), box.count());
            const QList<QAccessibleInterface*> chosen = entries->tableInterface()->selectedCells();
            ASSERT_EQ(chosen.size(), 1);
            EXPECT_EQ(chosen.front()->text(QAccessible::Name), box.currentText());
            QAccessibleTextInterface* text = iface->textInterface();
            ASSERT_NE(text, nullptr);
            EXPECT_EQ(text->text(0, text->characterCount()), box.currentText());
        }
    }
}

TEST_F(AccessibilityTest, DropDownListsAreNamedByTheirLabelsAndTellTheirValues) {
    // A sound has to be chosen for the rate, channels and resolution lists to have a value to
    // tell.
    mainWindow().list(mw::kSoundList).setCurrentRow(5);
    struct Case {
        const Control& list;
        const Control& label;
    };
    const Case cases[] = {{mw::kEngineDistanceList, mw::kEngineDistanceLabel},
                          {mw::kEngineVolumeList, mw::kEngineVolumeLabel},
                          {mw::kLoadingMusicList, mw::kLoadingMusicLabel},
                          {mw::kRedList, mw::kRedLabel},
                          {mw::kGreenList, mw::kGreenLabel},
                          {mw::kBlueList, mw::kBlueLabel},
                          {mw::kDepthList, mw::kDepthLabel},
                          {mw::kStoredList, mw::kStoredLabel},
                          {mw::kRateList, mw::kRateLabel},
                          {mw::kChannelsList, mw::kChannelsLabel},
                          {mw::kResolutionList, mw::kResolutionLabel}};
    const WindowDriver w = mainWindow();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.list.objectName));
        const QString value = w.dropDown(c.list).currentText();
        // Stops at a list with no value, because an empty text would equal an empty accessible
        // value and prove nothing.
        ASSERT_FALSE(value.isEmpty());
        EXPECT_EQ(w.accessibleName(c.list), w.label(c.label).text());
        EXPECT_EQ(w.accessibleValue(c.list), value);
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&w.dropDown(c.list));
        ASSERT_NE(iface, nullptr);
        // The role makes a reader announce a drop-down list; a right name and value alone would
        // not show that.
        EXPECT_EQ(iface->role(), QAccessible::ComboBox);
    }
    // The sample's game options, and a choice the user makes.
    EXPECT_EQ(w.accessibleValue(mw::kEngineDistanceList), "40");
    EXPECT_EQ(w.accessibleValue(mw::kDepthList), "6");
    // The entry at index 54 reads "55". It differs from the earlier "40", so a value remembered
    // from before the choice would be noticed.
    w.dropDown(mw::kEngineDistanceList).setCurrentIndex(54);
    EXPECT_EQ(w.accessibleValue(mw::kEngineDistanceList), "55");
    EXPECT_EQ(w.accessibleName(mw::kEngineDistanceList),
              "Distance other Cars Engines can be heard");

    const WindowDriver chooser = chooserWindow();
    EXPECT_EQ(chooser.accessibleName(ch::kDriveList), "Drive");
    // The drives depend on the machine, so the value is compared with what the list shows, and the
    // line after it rules out that both are empty.
    EXPECT_EQ(chooser.accessibleValue(ch::kDriveList),
              chooser.dropDown(ch::kDriveList).currentText());
    EXPECT_FALSE(chooser.accessibleValue(ch::kDriveList).isEmpty());
}

TEST_F(AccessibilityTest, TheSoundSettingsBoxesAreNamedByTheirLabelsAndTellTheirValues) {
    // The boxes are filled from the chosen sound, and the loop below refuses an empty one.
    mainWindow().list(mw::kSoundList).setCurrentRow(5);
    struct Case {
        const Control& box;
        const Control& label;
    };
    const Case cases[] = {
        {mw::kSoundSizeBox, mw::kSoundSizeLabel}, {mw::kLoopStartBox, mw::kLoopStartLabel},
        {mw::kLoopEndBox, mw::kLoopEndLabel},     {mw::kLoopedBox, mw::kLoopedLabel},
        {mw::kVolumeBox, mw::kVolumeLabel},       {mw::kActualSizeBox, mw::kActualSizeLabel}};
    const WindowDriver w = mainWindow();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.box.objectName));
        const QString value = w.textBox(c.box).text();
        ASSERT_FALSE(value.isEmpty());
        EXPECT_EQ(w.accessibleName(c.box), w.label(c.label).text());
        EXPECT_EQ(w.accessibleValue(c.box), value);
    }
    // What the user types is what is heard.
    w.textBox(mw::kVolumeBox).setText("77");
    EXPECT_EQ(w.accessibleValue(mw::kVolumeBox), "77");
    // The name stays the bare label after typing. Here value and name are told separately, unlike
    // the chooser's wave details, whose names carry the value.
    EXPECT_EQ(w.accessibleName(mw::kVolumeBox), "Volume");
}

} // namespace
} // namespace gw::uitest

namespace gw::uitest {
namespace {

// The INFO tab names the open Wine prefix and what runs the game's tools, on the screen and
// to a screen reader.
TEST_F(AccessibilityTest, TheInfoTabNamesTheOpenPrefixAndItsLauncher) {
    const WindowDriver w = mainWindow();
    w.tabs(mw::kTabs).setCurrentIndex(4);
    const QLabel& label = w.label(mw::kInstallationLabel);
    const QString expected =
        "Wine prefix: " + QString::fromStdString(root().string()) + "\nTools run with: wine";
    EXPECT_EQ(label.text(), expected);
    EXPECT_TRUE(label.isVisible());
    EXPECT_EQ(w.accessibleName(mw::kInstallationLabel), expected);
}

} // namespace
} // namespace gw::uitest

namespace gw::uitest {
namespace {

// The coloured lists show where the keyboard is: their frame in the text's colour while they
// have the focus, in the background's otherwise.
TEST_F(AccessibilityTest, TheColouredListsShowAFrameWhileTheyHaveTheFocus) {
    QApplication::setActiveWindow(&main());
    const WindowDriver w = mainWindow();
    struct Case {
        int tab;
        const Control& list;
    };
    for (const Case& c : {Case{0, mw::kTeamList}, Case{1, mw::kCircuitList}}) {
        SCOPED_TRACE(std::string(c.list.objectName));
        w.tabs(mw::kTabs).setCurrentIndex(c.tab);
        QListWidget& list = w.list(c.list);
        list.setFocus();
        ASSERT_TRUE(list.hasFocus());
        const QImage focused = list.grab().toImage();
        EXPECT_EQ(focused.pixelColor(0, focused.height() / 2), QColor(0, 255, 0));
        w.button(mw::kFocusHolder).setFocus();
        ASSERT_FALSE(list.hasFocus());
        const QImage away = list.grab().toImage();
        EXPECT_EQ(away.pixelColor(0, away.height() / 2), QColor(0, 0, 0));
    }
}

} // namespace
} // namespace gw::uitest
