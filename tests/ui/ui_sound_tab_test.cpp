// The SOUND tab as it stands after start-up, and showing a sound's bank record.

#include "tests/ui/ui_sound_support.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>

namespace gw::uitest {
namespace {

using SoundTab = SoundTabTest;

// Nothing has been clicked when this runs: SetUp only opens the tab. A row selected, a field
// filled or a message shown by start-up itself therefore fails here.
TEST_F(SoundTab, StartsWithThirtySoundsAndAnEmptyPanel) {
    WindowDriver w = m();
    ASSERT_EQ(w.list(mw::kSoundList).count(), 30);
    // The row number is also the index into SoundTable::names and of the record in the bank, so a
    // reordered list would pair names with the wrong records.
    for (int row = 0; row < 30; ++row) {
        EXPECT_EQ(w.list(mw::kSoundList).item(row)->text().toStdString(), SoundTable::names[row]);
    }
    // Rows 4 and 5 carry the same name. wave() builds its path from the name, so both rows lead to
    // one wave file while each keeps its own bank record.
    EXPECT_EQ(w.list(mw::kSoundList).item(4)->text(), "B30P1a");
    EXPECT_EQ(w.list(mw::kSoundList).item(5)->text(), "B30P1a");
    EXPECT_EQ(w.list(mw::kSoundList).item(27)->text(), "old 9-1");
    EXPECT_TRUE(w.list(mw::kSoundList).selectedItems().isEmpty());

    const std::vector<std::pair<QComboBox*, QStringList>> lists = {
        {&w.dropDown(mw::kStoredList), {"Externally", "Internally"}},
        {&w.dropDown(mw::kRateList), {"22050", "44100"}},
        {&w.dropDown(mw::kChannelsList), {"Mono", "Stereo"}},
        {&w.dropDown(mw::kResolutionList), {"8", "16"}}};
    // Entries and their order are checked together. An index of -1 means that nothing is chosen,
    // which makes currentText() empty, and the loop over shown() below relies on that for the four
    // lists.
    for (const auto& [combo, entries] : lists) {
        QStringList got;
        for (int i = 0; i < combo->count(); ++i) {
            got << combo->itemText(i);
        }
        EXPECT_EQ(got, entries) << combo->objectName().toStdString();
        EXPECT_EQ(combo->currentIndex(), -1) << combo->objectName().toStdString();
        EXPECT_FALSE(combo->isEditable());
    }
    for (const std::string& text : shown()) {
        EXPECT_EQ(text, "");
    }
    EXPECT_EQ(w.button(mw::kPlayButton).text(), "PLAY");
    EXPECT_EQ(w.button(mw::kReplaceButton).text(), "REPLACE");
    EXPECT_EQ(w.button(mw::kInsertSettingsButton).text(), "INSERT SETTINGS");
    EXPECT_TRUE(w.checkBox(mw::kAutoUpdateBox).isChecked());
    // The text is compared character by character, so its doubled blank and its spelling are part
    // of what is expected.
    EXPECT_EQ(w.checkBox(mw::kAutoUpdateBox).text(),
              "When Replacing sounds  automatically update parameters and insert settings into "
              "the Bnm_0.bnm file (Recommeded)");
    EXPECT_TRUE(messages.records.empty());
}

// One table drives the checks of the whole panel. Its rows stand in the order in which the
// controls lie from top to bottom, so a control moved in the layout has to be moved here as well.
TEST_F(SoundTab, EveryControlHasItsLabelTipAndColours) {
    struct Row {
        const char* control;
        const char* label;
        const char* tip;
        // Compared for line edits only. A drop-down list has no read-only state to hold it
        // against.
        bool editable;
    };
    const Row rows[] = {
        {"txtSndSize", "Sound Size", "This is the size that F1RS thinks the sound is", true},
        {"txtSndStart", "Loop Starts", "F1RS will begin playing a looped sound from here ", true},
        {"txtSndEnd", "Loop Ends", "Will  stop here and go back to the start", true},
        {"txtSndLooped", "Looped Sound", "1 = Yes , 0 = No", false},
        {"txtSndVol", "Volume", "Serious?", true},
        {"cboSndUsed", "Sound Stored",
         "Externally means F1RS gets the sound from the wav file stored in the "
         "f1datab\\resson\\ directory. Internally means it gets it from the Bnm_0.bnm file",
         false},
        {"cboSndRate", "Sample Rate", "", false},
        {"cboSndChan", "Channels", "", false},
        {"cboSndReso", "Resolution", "16bit or 8bit Sound", false},
        {"txtSndSizeA", "Actual File Size (excluding header)",
         "This is what the actual size of the wave file not what F1RS thinks. Sound size above "
         "should be made to match this",
         false},
    };
    const QGroupBox* frame = &m().frame("Frame6");
    // Starts at -1 so that a first control at y = 0 would still pass. The y values can be compared
    // because the loop first checks that each control has the same frame as its parent.
    int previousTop = -1;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.control);
        const QWidget* control = &m().widget(r.control);
        EXPECT_EQ(control->parentWidget(), frame);
        EXPECT_GT(control->y(), previousTop) << "controls run top to bottom";
        previousTop = control->y();
        QLabel* label = nullptr;
        // The labels are found through their buddy link and not by name, so this also proves that
        // each label is tied to its control. If several labels pointed to one control, the last
        // one found would be used.
        for (QLabel* l : frame->findChildren<QLabel*>()) {
            if (l->buddy() == control) {
                label = l;
            }
        }
        // The assertion ends the test before a missing label is dereferenced in the next lines.
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), r.label);
        EXPECT_EQ(label->toolTip(), r.tip);
        EXPECT_EQ(m().accessibleName(r.control), r.label);
        // The cast gives null for the drop-down lists, which skips the check for them.
        if (auto* edit = qobject_cast<const QLineEdit*>(control)) {
            EXPECT_EQ(!edit->isReadOnly(), r.editable);
        }
        EXPECT_EQ(control->palette().color(QPalette::Text), QColor(0, 255, 0));
        EXPECT_EQ(control->palette().color(QPalette::Base), QColor(Qt::black));
    }
    EXPECT_EQ(m().list(mw::kSoundList).palette().color(QPalette::Text), QColor(0, 255, 0));
    EXPECT_EQ(m().list(mw::kSoundList).palette().color(QPalette::Base), QColor(Qt::black));
    EXPECT_EQ(m().accessibleName(mw::kSoundList), "Bank 0 Sounds");
    EXPECT_EQ(m().label("lblBankSounds").text(), "Bank 0 Sounds");
    EXPECT_EQ(m().label("lblSettings").text(), "Settings");

    struct Button {
        const char* name;
        const char* tip;
    };
    const Button buttons[] = {{"cmdSndInsert", ""},
                              {"cmdReplace", "Replace Selected sound with new sound"},
                              {"cmdSndPlay", "Plays External regardless of setting"}};
    // Works like previousTop: each button must lie lower than the one before it. After the loop it
    // holds the y of the last button, and the check box's frame is measured against that.
    int previousButton = -1;
    for (const Button& b : buttons) {
        const QPushButton* button = &m().button(b.name);
        EXPECT_EQ(button->toolTip(), b.tip);
        EXPECT_EQ(m().accessibleName(b.name), button->text());
        // x + width - 1 is the frame's last column. A frame at x = 10 that is 100 wide ends at
        // 109, so a button must start at 110 or further right. Positions count from the parent, so
        // the sum has meaning only while button and frame share one.
        EXPECT_GT(button->x(), frame->x() + frame->width() - 1) << "right of the panel";
        EXPECT_GT(button->y(), previousButton);
        previousButton = button->y();
    }
    const QGroupBox* frame7 = &m().frame("Frame7");
    const QGroupBox* frame8 = &m().frame("Frame8");
    EXPECT_EQ(m().checkBox(mw::kAutoUpdateBox).parentWidget(), frame7);
    EXPECT_GT(frame7->y(), previousButton);
    // Equality is allowed here because y + height is already the first line below the frame.
    EXPECT_GE(frame8->y(), frame->y() + frame->height()) << "the note lies below the panel";
    auto* note = frame8->findChild<QLabel*>();
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->text(), " If you want to use this editor for sounds made by others then "
                            "you will need to know the Settings for the above that they "
                            "recommend for their sound");
}

// The expected order covers the read-only boxes too, since they still take the focus by Tab.
TEST_F(SoundTab, TabOrderFollowsTheLayout) {
    WindowDriver w = m();
    const std::vector<QWidget*> order = {
        &w.list(mw::kSoundList),        &w.textBox(mw::kSoundSizeBox),
        &w.textBox(mw::kLoopStartBox),  &w.textBox(mw::kLoopEndBox),
        &w.textBox(mw::kLoopedBox),     &w.textBox(mw::kVolumeBox),
        &w.dropDown(mw::kStoredList),   &w.dropDown(mw::kRateList),
        &w.dropDown(mw::kChannelsList), &w.dropDown(mw::kResolutionList),
        &w.textBox(mw::kActualSizeBox), &w.button(mw::kInsertSettingsButton),
        &w.button(mw::kReplaceButton),  &w.button(mw::kPlayButton),
        &w.checkBox(mw::kAutoUpdateBox)};
    // Without an active window QApplication::focusWidget() returns null, and there would be no
    // widget to send the Tab key to.
    QApplication::setActiveWindow(&main());
    order.front()->setFocus();
    // Begins at 1 because the first control gets the focus by hand. Each Tab goes to whichever
    // widget really has the focus, so one wrong step can make the later ones fail too; the first
    // failure is the one to look at.
    for (std::size_t i = 1; i < order.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), order[i])
            << "after " << order[i - 1]->objectName().toStdString();
    }
}

// Gives the two rows of the same name different records and a single wave, so that a lookup by
// name instead of by row would show the wrong size or volume.
TEST_F(SoundTab, RowsFourAndFiveShowTheirOwnRecordsAndTheSameWave) {
    putI32(4, soundfield::size, 1111);
    putU8(4, soundfield::volume, 44);
    putI32(5, soundfield::size, 2222);
    putU8(5, soundfield::volume, 55);
    // Written once through row 4. wave(5) yields the same path, which is why both clicks expect
    // 3000.
    test::writeBytes(wave(4), waveBytes(22050, 1, 16, 3000));

    clickSound(4);
    EXPECT_EQ(m().textBox(mw::kSoundSizeBox).text(), "1111");
    EXPECT_EQ(m().textBox(mw::kVolumeBox).text(), "44");
    EXPECT_EQ(m().textBox(mw::kActualSizeBox).text(), "3000");
    EXPECT_EQ(m().button(mw::kPlayButton).text(), "PLAY - B30P1a");
    EXPECT_EQ(m().button(mw::kReplaceButton).text(), "REPLACE - B30P1a");
    // The editor's state must hold the record as well as the panel, under the index of the clicked
    // row.
    EXPECT_EQ(context().state().sounds()[4].size, 1111);

    clickSound(5);
    EXPECT_EQ(m().textBox(mw::kSoundSizeBox).text(), "2222");
    EXPECT_EQ(m().textBox(mw::kVolumeBox).text(), "55");
    EXPECT_EQ(m().textBox(mw::kActualSizeBox).text(), "3000");
    EXPECT_EQ(context().state().sounds()[5].size, 2222);
    EXPECT_TRUE(messages.records.empty());
}

// The values are chosen so that mix-ups show. A loop start of -1 must keep its sign, a volume of
// 200 would turn negative if read as a signed byte, and the recorded size 123456 differs from the
// wave's 777 bytes of sound.
TEST_F(SoundTab, ShowsEveryFieldOfTheRecord) {
    // Row 27's wave name holds a blank.
    const int row = 27;
    putI32(row, soundfield::size, 123456);
    putI32(row, soundfield::loopStart, -1);
    putI32(row, soundfield::loopEnd, 70000);
    putI16(row, soundfield::looped, 1);
    putU8(row, soundfield::volume, 200);
    putFormat(row, 1, 44100, 2, 8);
    test::writeBytes(wave(row), waveBytes(44100, 2, 8, 777));
    // Makes sure the row still stands for the name with the blank, without which the test would
    // lose its point.
    ASSERT_EQ(wave(row).filename(), "old 9-1.wav");

    clickSound(row);
    EXPECT_EQ(shown(), (std::vector<std::string>{"123456", "-1", "70000", "1", "200", "Internally",
                                                 "44100", "Stereo", "8", "777"}));
    EXPECT_EQ(m().button(mw::kPlayButton).text(), "PLAY - old 9-1");
    EXPECT_EQ(m().button(mw::kReplaceButton).text(), "REPLACE - old 9-1");
    const SoundEntry& e = context().state().sounds()[row];
    EXPECT_EQ(e.volume, 200);
    EXPECT_EQ(e.loopStart, -1);
    EXPECT_EQ(e.stored, 1);
    EXPECT_TRUE(messages.records.empty());
}

// Two rows get opposite settings, then one field of the second gets a value that its list does not
// offer. With stored = 7, row 0 shows Internally, 22050, Stereo, 16, and row 1 must then show
// Internally (kept from row 0), 44100, Mono, 8.
TEST_F(SoundTab, AValueOutsideItsListLeavesThatListAsItWas) {
    struct Case {
        const char* name;
        std::size_t field;
        int width; // 4 or 2 bytes
        std::int32_t value;
    };
    const Case cases[] = {{"stored", soundfield::stored, 4, 7},
                          {"rate", soundfield::sampleRate, 4, 11025},
                          {"channels", soundfield::channels, 2, 6},
                          {"bits", soundfield::bits, 2, 24}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both records are written afresh in each pass, which also removes the odd value that the
        // previous case left in row 1.
        putFormat(0, 1, 22050, 2, 16);
        putFormat(1, 0, 44100, 1, 8);
        // The width has to match the field: a 4-byte write to a 2-byte field would overwrite the
        // two bytes behind it.
        if (c.width == 4) {
            putI32(1, c.field, c.value);
        } else {
            putI16(1, c.field, static_cast<std::int16_t>(c.value));
        }
        clickSound(0);
        const std::vector<std::string> first = shown();
        clickSound(1);
        const std::vector<std::string> second = shown();
        const std::vector<std::string> expected = {"Externally", "44100", "Mono", "8"};
        // Positions of the four lists in the vector that shown() returns; expected[] follows the
        // same order.
        const std::size_t listed[] = {5, 6, 7, 8};
        // The position of the list whose field was spoilt. Only this one is compared with what row
        // 0 showed.
        const std::size_t kept = c.field == soundfield::stored       ? 5
                                 : c.field == soundfield::sampleRate ? 6
                                 : c.field == soundfield::channels   ? 7
                                                                     : 8;
        for (std::size_t i = 0; i < 4; ++i) {
            const std::size_t k = listed[i];
            EXPECT_EQ(second[k], k == kept ? first[k] : expected[i]) << "panel field " << k;
        }
    }
}

// The size shown is the file's length minus 44, with no lower limit: 1044 bytes give 1000, 44 give
// 0, and a file cut to 40 bytes gives -4 without any message.
TEST_F(SoundTab, ActualSizeIsTheWaveLengthLessItsHeader) {
    const std::pair<std::size_t, const char*> cases[] = {{44, "0"}, {40, "-4"}, {1044, "1000"}};
    for (const auto& [length, text] : cases) {
        // Starts as a bare 44-byte header. resize() then cuts into it for 40, leaves it alone for
        // 44, and adds a thousand bytes of value 1 for 1044.
        std::vector<std::byte> w = waveBytes(22050, 1, 8, 0);
        w.resize(length, std::byte{1});
        test::writeBytes(wave(2), w);
        // Moves the selection away from row 2, so that the next click selects it anew and reads
        // the file just written.
        clickSound(3);
        clickSound(2);
        EXPECT_EQ(m().textBox(mw::kActualSizeBox).text(), text) << length << " bytes";
    }
    EXPECT_TRUE(messages.records.empty());
}

TEST_F(SoundTab, SelectingFromCodeOrClickingTheSameRowReadsAgain) {
    // Changes the row without any mouse event, so the panel must follow the list's current row and
    // not just clicks.
    m().list(mw::kSoundList).setCurrentRow(3);
    EXPECT_EQ(m().textBox(mw::kSoundSizeBox).text().toStdString(),
              std::to_string(i32(3, soundfield::size)));

    // These texts exist in the panel only and were never inserted into the bank. The click on the
    // row that is already current must bring the stored values back, although the current row does
    // not change.
    m().textBox(mw::kSoundSizeBox).setText("99");
    m().textBox(mw::kVolumeBox).setText("7");
    clickSound(3);
    EXPECT_EQ(m().textBox(mw::kSoundSizeBox).text().toStdString(),
              std::to_string(i32(3, soundfield::size)));
    EXPECT_EQ(m().textBox(mw::kVolumeBox).text().toStdString(),
              std::to_string(u8(3, soundfield::volume)));

    // A click that selects a new row reads it once: with its wave missing, each read
    // shows one message.
    std::filesystem::remove(wave(6));
    clickSound(6);
    // Qt reports both a changed row and a click for this one press and release. Reading on each of
    // them would make two messages.
    EXPECT_EQ(messages.records.size(), 1u);
    EXPECT_EQ(m().textBox(mw::kSoundSizeBox).text().toStdString(),
              std::to_string(i32(6, soundfield::size)));
}

TEST_F(SoundTab, AMissingWaveShowsTheMessageAndKeepsTheOldSizeAndCaptions) {
    // Gives row 0 a known size of 500, which is the figure that must survive the failed read of
    // row 1.
    test::writeBytes(wave(0), waveBytes(22050, 1, 16, 500));
    clickSound(0);
    ASSERT_EQ(m().textBox(mw::kActualSizeBox).text(), "500");
    putI32(1, soundfield::size, 4321);
    std::filesystem::remove(wave(1));

    clickSound(1);
    ASSERT_EQ(messages.records.size(), 1u);
    EXPECT_EQ(messages.records[0].text, kSoundMessage);
    EXPECT_EQ(messages.records[0].title, "Gridwerk");
    EXPECT_EQ(messages.records[0].icon, ui::MsgIcon::None);
    EXPECT_FALSE(messages.records[0].question);
    // The record comes from the bank and does not depend on the wave, so its new size appears
    // although the wave is gone.
    EXPECT_EQ(m().textBox(mw::kSoundSizeBox).text(), "4321") << "the bank's values are shown";
    EXPECT_EQ(m().textBox(mw::kActualSizeBox).text(), "500");
    // Change11 is the name of row 0, so the captions still belong to the last sound whose wave
    // could be read.
    EXPECT_EQ(m().button(mw::kPlayButton).text(), "PLAY - Change11");
    EXPECT_EQ(m().button(mw::kReplaceButton).text(), "REPLACE - Change11");
}

TEST_F(SoundTab, ABankThatCannotBeReadShowsTheMessageAndChangesNothing) {
    clickSound(0);
    const std::vector<std::string> before = shown();
    struct Case {
        const char* name;
        std::function<void(const std::filesystem::path&)> spoil;
    };
    // Kept whole so that each case can start from the undamaged bank; the lambda of the second
    // case also cuts its short copy from it by reference.
    const auto original = test::readBytes(bank());
    const Case cases[] = {{"missing", [](const auto& p) { std::filesystem::remove(p); }},
                          {"too short", [&original](const auto& p) {
                               test::writeBytes(p, {original.begin(), original.begin() + 4000});
                           }}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::writeBytes(bank(), original);
        c.spoil(bank());
        // An empty vector stands for a bank that does not exist, and the branch below tells the
        // two cases apart by it.
        const auto spoilt =
            std::filesystem::exists(bank()) ? test::readBytes(bank()) : std::vector<std::byte>{};
        // Also drops whatever the click on row 0 at the end of the previous pass reported while
        // the bank was still spoilt, so the count below belongs to row 29 alone.
        messages.clear();
        clickSound(29);
        ASSERT_EQ(messages.records.size(), 1u);
        EXPECT_EQ(messages.records[0].text, kSoundMessage);
        // All ten texts must be those of row 0: unlike a missing wave, an unreadable bank leaves
        // no part of the new record to show.
        EXPECT_EQ(shown(), before);
        EXPECT_EQ(m().button(mw::kPlayButton).text(), "PLAY - Change11");
        if (spoilt.empty()) {
            EXPECT_FALSE(std::filesystem::exists(bank())) << "reading never creates the bank";
        } else {
            EXPECT_EQ(test::readBytes(bank()), spoilt) << "reading never changes the bank";
        }
        clickSound(0); // back to the shown row for the next case
    }
}

} // namespace
} // namespace gw::uitest
