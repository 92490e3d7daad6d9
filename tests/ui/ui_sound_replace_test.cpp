// REPLACE: a wave chosen in the chooser's sound mode takes the selected sound's place, with
// the automatic update of the settings ticked or clear.

#include "platform/failure.h"
#include "tests/ui/ui_sound_support.h"
#include "ui/chooser_lists.h"
#include "ui/file_chooser.h"
#include "ui/qt_text.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>

namespace gw::uitest {
namespace {

/// What the chooser showed when it opened.
struct ChooserSeen {
    // Stays false until the queued chooser step runs, which tells a chooser that never opened from
    // one that opened with empty values.
    bool opened = false;
    bool detailsVisible = false;
    QString mode;
    QString pattern;
    QString title;
    // Five texts in the order rate, channels, resolution, size, verdict.
    QStringList details;
};

// Presses REPLACE with the chooser's part prepared beforehand. A test queues what is to happen in
// the chooser, calls replace(), and then compares the panel, the bank record and the wave file
// with what they held before. The queueing has to come first, because the chooser opens in answer
// to the press.
class SoundReplace : public SoundTabTest {
  protected:
    std::filesystem::path mine() const { return root() / "my sounds"; }

    // Makes the folder first, which does no harm when it is already there, and returns the full
    // path for queueReplace and for comparing the copy later.
    std::filesystem::path writeMine(const std::string& name, const std::vector<std::byte>& b) {
        std::filesystem::create_directories(mine());
        test::writeBytes(mine() / name, b);
        return mine() / name;
    }

    /// Queues the chooser's part of a REPLACE: go to the file's folder, click the file in
    /// File1 (or only type its name), then OPEN.
    void queueReplace(const std::filesystem::path& file, bool clickIt, ChooserSeen& seen) {
        // The path and the flag are captured by value but `seen` by reference, so the caller's
        // ChooserSeen must live until replace() has returned.
        queueChooser([file, clickIt, &seen](ChooserDriver& f) {
            seen.opened = true;
            // What the chooser shows is recorded before anything in it is touched, so the values
            // are those it opened with.
            seen.detailsVisible = f.frame(ch::kDetailsFrame).isVisible();
            seen.mode = f.button(ch::kOpenButton).text();
            seen.pattern = f.files().pattern();
            seen.title = f.chooser.windowTitle();
            for (const auto& value : {ch::kRateValue, ch::kChannelsValue, ch::kResolutionValue,
                                      ch::kSizeValue, ch::kVerdictValue}) {
                seen.details << f.label(value).text();
            }
            // The folder is set before the name is looked up, because File1 lists the files of the
            // current folder.
            f.folders().setPath(file.parent_path());
            const QString name = QString::fromStdString(file.filename().string());
            if (clickIt) {
                const int row = rowOf(f.files(), name);
                // On failure this returns from the lambda alone, and OPEN is then not pressed.
                ASSERT_GE(row, 0) << "File1 does not list " << file;
                QTest::mouseClick(f.files().viewport(), Qt::LeftButton, {},
                                  f.files().rowRect(row).center());
                // The click itself must have put the name into the box, which OPEN is about to
                // use.
                ASSERT_EQ(f.textBox(ch::kFileNameBox).text(), name);
            } else {
                f.textBox(ch::kFileNameBox).setText(name);
            }
            f.click(ch::kOpenButton);
        });
    }

    // Activates the main window so that focus can be checked, and runs the events still pending
    // after the press so that the checks see the windows settled.
    void replace() {
        QApplication::setActiveWindow(&main());
        click(mw::kReplaceButton);
        QCoreApplication::processEvents();
    }

    /// The nine written fields of a record, as numbers, in a fixed order.
    std::vector<std::int64_t> record(int row) {
        // Tests change single entries by index: 2 is the data start and 3 the volume. The fields
        // differ in width, so all are widened to 64 bits.
        return {i32(row, soundfield::stored),     i32(row, soundfield::size),
                i32(row, soundfield::dataStart),  u8(row, soundfield::volume),
                i32(row, soundfield::loopStart),  i32(row, soundfield::loopEnd),
                i32(row, soundfield::sampleRate), i16(row, soundfield::channels),
                i16(row, soundfield::bits)};
    }

    // A chooser that does not exist counts as hidden, as after its close box was used.
    // existingChooser() is asked so that the check does not itself make a window.
    bool detailsHidden() {
        gw::ui::FileChooser* f = main().existingChooser();
        return f == nullptr || !WindowDriver(*f).frame(ch::kDetailsFrame).isVisible();
    }
};

TEST_F(SoundReplace, TickedTakesTheWavesFactsIntoThePanelAndTheRecord) {
    const int row = 7;
    // The record starts out unlike the new wave in each fact: stored 1 against 0, 44100 against
    // 22050, one channel against two, 8 bits against 16, size 5 against 100000, data start 0
    // against 44. A field that was not written would therefore show.
    putFormat(row, 1, 44100, 1, 8);
    putI32(row, soundfield::size, 5);
    putI32(row, soundfield::dataStart, 0);
    const auto source = writeMine("new sound.wav", waveBytes(22050, 2, 16, 100000));
    clickSound(row);
    const std::vector<std::string> before = shown();
    // Details left from an earlier opening must not survive into this one.
    chooserWindow().label(ch::kRateValue).setText("11025");
    chooserWindow().label(ch::kVerdictValue).setText("NO");

    ChooserSeen seen;
    queueReplace(source, true, seen);
    replace();

    ASSERT_TRUE(seen.opened);
    EXPECT_TRUE(seen.detailsVisible);
    EXPECT_EQ(seen.mode, "&OPEN SOUND");
    EXPECT_EQ(seen.pattern, "*.wav");
    EXPECT_EQ(seen.title, "Select Replacement SOUND");
    EXPECT_EQ(seen.details, QStringList({"", "", "", "", ""}));
    EXPECT_TRUE(messages.records.empty()) << messages.texts().join("|").toStdString();

    // Size and actual size both become the wave's 100000 data bytes. Entries 1 to 4, the loop
    // points, looped and the volume, are no facts of the wave and keep their old values.
    EXPECT_EQ(shown(),
              (std::vector<std::string>{"100000", before[1], before[2], before[3], before[4],
                                        "Externally", "22050", "Stereo", "16", "100000"}));
    EXPECT_EQ(i32(row, soundfield::stored), 0);
    EXPECT_EQ(i32(row, soundfield::size), 100000);
    EXPECT_EQ(i32(row, soundfield::dataStart), 44);
    EXPECT_EQ(i32(row, soundfield::sampleRate), 22050);
    EXPECT_EQ(i16(row, soundfield::channels), 2);
    EXPECT_EQ(i16(row, soundfield::bits), 16);
    // The whole file is copied, header included, not just its samples.
    EXPECT_EQ(test::readBytes(wave(row)), test::readBytes(source));
    EXPECT_TRUE(detailsHidden());
    // The main window's focus returns to it once the chooser has gone.
    EXPECT_EQ(main().focusWidget(), &m().button(mw::kFocusHolder));
}

// One compressed format: the name becomes the last part of the test's name, and the tag goes into
// the wave's header.
struct CompressedCase {
    const char* name;
    std::uint16_t formatTag;
};

// Adds the test parameter to the REPLACE fixture, so the same body runs once for each format
// listed below.
class CompressedWave : public SoundReplace, public ::testing::WithParamInterface<CompressedCase> {};

TEST_P(CompressedWave, IsRefusedLikeAnyUnusableWaveAndTheSoundIsKept) {
    // Rate, channels and width the game takes, but compressed samples: the details read NO,
    // OPEN refuses it, and the sound's wave and record stay as they were.
    const int row = 12;
    clickSound(row);
    const auto waveBefore = test::readBytes(wave(row));
    const auto bankBefore = test::readBytes(bank());
    auto bytes = waveBytes(22050, 1, 16, 4000);
    // Byte 20 is the format tag: 12 bytes of RIFF header and 8 of chunk header come before it.
    // Changing those two bytes alone keeps the rate, channels and width acceptable, so the tag
    // must be the reason for the refusal.
    le::putU16(bytes, 20, GetParam().formatTag);
    const auto source = writeMine("compressed.wav", bytes);

    QStringList details;
    bool stayedOpen = false;
    // Queued by hand instead of with queueReplace, because OPEN is refused here and the step has
    // to go on and press CANCEL itself.
    queueChooser([&](ChooserDriver& f) {
        f.folders().setPath(source.parent_path());
        const int at = rowOf(f.files(), "compressed.wav");
        ASSERT_GE(at, 0);
        QTest::mouseClick(f.files().viewport(), Qt::LeftButton, {}, f.files().rowRect(at).center());
        for (const auto& value : {ch::kRateValue, ch::kChannelsValue, ch::kResolutionValue,
                                  ch::kSizeValue, ch::kVerdictValue}) {
            details << f.label(value).text();
        }
        f.click(ch::kOpenButton);
        // Read between OPEN and CANCEL, the one moment that shows whether the refusal left the
        // chooser open.
        stayedOpen = f.chooser.isVisible();
        f.click(ch::kCancelButton);
    });
    replace();

    // The details give the channels as a number, where the panel's list has a word such as Stereo.
    EXPECT_EQ(details, (QStringList{"22050", "1", "16", "4000", "NO"}));
    EXPECT_TRUE(stayedOpen);
    ASSERT_EQ(messages.records.size(), 1u) << messages.texts().join("|").toStdString();
    EXPECT_EQ(messages.records[0].text,
              "This sound will not work with the editor as its not the correct format ");
    EXPECT_EQ(test::readBytes(wave(row)), waveBefore);
    EXPECT_EQ(test::readBytes(bank()), bankBefore);
}

// The tags are those of the WAVE format registry; plain PCM would be 1. The lambda names each run
// after its case, and such names may hold letters and digits but no spaces.
INSTANTIATE_TEST_SUITE_P(Kinds, CompressedWave,
                         ::testing::Values(CompressedCase{"ULaw", 7}, CompressedCase{"ALaw", 6},
                                           CompressedCase{"MsAdpcm", 2},
                                           CompressedCase{"ImaAdpcm", 0x11}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SoundReplace, ClearWritesThePanelAsItStoodAndShowsTheNewWavesSize) {
    const int row = 7;
    putFormat(row, 1, 22050, 1, 8);
    clickSound(row);
    const std::vector<std::int64_t> old = record(row);
    const std::vector<std::string> before = shown();
    // With the box clear the record is written from the panel, not from the facts of the chosen
    // wave.
    m().checkBox(mw::kAutoUpdateBox).setChecked(false);
    m().textBox(mw::kVolumeBox)
        .setText("9"); // an edit not yet inserted goes in with the replacement
    // Differs from the record in rate, channels and width, so that a fact taken over by mistake
    // would show.
    const auto source = writeMine("loud.wav", waveBytes(44100, 2, 16, 2000));

    ChooserSeen seen;
    queueReplace(source, true, seen);
    replace();

    ASSERT_TRUE(seen.opened);
    EXPECT_TRUE(messages.records.empty()) << messages.texts().join("|").toStdString();
    // The rest of the record must come back as it was, the old size included, although the new
    // wave has 2000 data bytes.
    std::vector<std::int64_t> expected = old;
    expected[2] = 0; // dataStart of a sound stored in the bank
    expected[3] = 9; // the edited volume
    EXPECT_EQ(record(row), expected);
    EXPECT_EQ(test::readBytes(wave(row)), test::readBytes(source));
    std::vector<std::string> now = before;
    now[4] = "9";
    // The last entry is the actual size, which follows the new file even though the size setting
    // at entry 0 does not.
    now[9] = "2000";
    EXPECT_EQ(shown(), now);
}

TEST_F(SoundReplace, RowsFourAndFiveShareTheWaveButOnlyTheSelectedRecordIsWritten) {
    clickSound(5);
    const auto bankBefore = test::readBytes(bank());
    const auto source = writeMine("shared.wav", waveBytes(22050, 1, 8, 600));

    ChooserSeen seen;
    queueReplace(source, true, seen);
    replace();

    ASSERT_TRUE(seen.opened);
    EXPECT_TRUE(messages.records.empty()) << messages.texts().join("|").toStdString();
    const auto bankAfter = test::readBytes(bank());
    const auto r4 = SoundTable::recordOffset(4);
    // Compares the 92 bytes of record 4, so a change to a field outside the nine would show as
    // well.
    EXPECT_TRUE(
        std::equal(bankBefore.begin() + r4, bankBefore.begin() + r4 + 92, bankAfter.begin() + r4))
        << "record 4 is untouched";
    EXPECT_EQ(i32(5, soundfield::size), 600);
    EXPECT_EQ(wave(4), wave(5));
    EXPECT_EQ(test::readBytes(wave(4)), test::readBytes(source));
    // Selecting the other row shows the split: its actual size comes from the shared wave and is
    // now 600, while its own record still holds the former size.
    clickSound(4);
    EXPECT_EQ(m().textBox(mw::kActualSizeBox).text(), "600");
    EXPECT_NE(m().textBox(mw::kSoundSizeBox).text(), "600");
}

// A typed name is inspected at OPEN as a clicked one is, so its facts go into the record.
TEST_F(SoundReplace, ATypedNameWithTheBoxTickedTakesTheWavesFactsAsAClickedOne) {
    clickSound(7);
    const auto source = writeMine("typed.wav", waveBytes(22050, 1, 16, 300));

    ChooserSeen seen;
    // With false the name is typed and File1 is not clicked, so the facts have to be read when
    // OPEN is pressed.
    queueReplace(source, false, seen);
    replace();

    ASSERT_TRUE(seen.opened);
    EXPECT_TRUE(messages.records.empty()) << messages.texts().join("|").toStdString();
    EXPECT_EQ(test::readBytes(wave(7)), test::readBytes(source));
    EXPECT_EQ(i32(7, soundfield::size), 300);
    EXPECT_EQ(m().textBox(mw::kActualSizeBox).text(), "300");
    EXPECT_TRUE(detailsHidden());
}

// The sound chooser never starts with a name of another kind: after a car's picture was
// opened, REPLACE shows no JPEG name, and OPEN SOUND with nothing chosen says so.
TEST_F(SoundReplace, TheChooserStartsWithoutTheCarChoosersPictureName) {
    const auto picture = mine() / "livery.jpg";
    std::filesystem::create_directories(mine());
    QImage image(64, 64, QImage::Format_RGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(ui::qs(picture.string()), "JPEG"));
    // The cars are on tab 0 and the sounds on tab 2, so the test has to change tabs before each of
    // its two choosers.
    m().tabs(mw::kTabs).setCurrentIndex(0);
    queueChooser([&](ChooserDriver& f) {
        f.folders().setPath(mine());
        // Leaves the picture's name in the box at CANCEL, the state that the sound chooser must
        // not start from.
        f.textBox(ch::kFileNameBox).setText("livery.jpg");
        f.click(ch::kCancelButton);
    });
    click(mw::kNewCarButton);
    m().tabs(mw::kTabs).setCurrentIndex(2);
    clickSound(7);
    // A value the box would not hold, so an empty name at the end proves that the second chooser
    // opened and was read.
    QString nameShown = "unseen";
    queueChooser([&](ChooserDriver& f) {
        nameShown = f.textBox(ch::kFileNameBox).text();
        f.click(ch::kCancelButton);
    });
    replace();
    EXPECT_EQ(nameShown, "");
    EXPECT_TRUE(messages.records.empty()) << messages.texts().join("|").toStdString();
}

TEST_F(SoundReplace, ATypedNameWithTheBoxClearIsCopiedAndTheRecordRewritten) {
    clickSound(7);
    m().checkBox(mw::kAutoUpdateBox).setChecked(false);
    m().textBox(mw::kSoundSizeBox).setText("4242");
    const auto source = writeMine("typed.wav", waveBytes(22050, 1, 16, 300));

    ChooserSeen seen;
    queueReplace(source, false, seen);
    replace();

    EXPECT_TRUE(messages.records.empty()) << messages.texts().join("|").toStdString();
    EXPECT_EQ(test::readBytes(wave(7)), test::readBytes(source));
    // The typed 4242 goes into the record although the wave has 300 data bytes; the wave's own
    // size appears in the actual size box.
    EXPECT_EQ(i32(7, soundfield::size), 4242);
    EXPECT_EQ(m().textBox(mw::kActualSizeBox).text(), "300");
}

TEST_F(SoundReplace, FailuresAfterTheDetailsAreReportedAndWhatWasDoneStays) {
    struct Case {
        const char* what;
        bool sourceExists;
        // Null leaves the volume box as the selection filled it.
        const char* volume;
        int number;
        // Whether the new wave was already in place when the failure came.
        bool copied;
    };
    // The two cases fail on either side of the copy. A missing source stops before it, so the old
    // wave stays. A volume of 300 does not fit its byte, which is found after the copy, so the new
    // wave stays while the bank is unchanged.
    const Case cases[] = {{"missing source", false, nullptr, err::FileNotFound, false},
                          {"bad volume after the copy", true, "300", err::Overflow, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::create_directories(mine());
        // Going by way of row 3 reloads row 2, so that neither case starts with entries left in
        // the panel by another.
        clickSound(3);
        clickSound(2);
        m().checkBox(mw::kAutoUpdateBox).setChecked(false);
        if (c.volume != nullptr) {
            m().textBox(mw::kVolumeBox).setText(c.volume);
        }
        const auto bankBefore = test::readBytes(bank());
        const auto waveBefore = test::readBytes(wave(2));
        std::filesystem::path source = mine() / "gone.wav";
        if (c.sourceExists) {
            source = writeMine("fine.wav", waveBytes(22050, 1, 8, 123));
        }
        messages.clear();
        ChooserSeen seen;
        // The name is typed because a missing file has no row in File1 to click.
        queueReplace(source, false, seen);
        queueChooserKeptOpen(ui::qs(source.filename().string()));
        replace();

        ASSERT_EQ(messages.records.size(), 1u);
        const QString text = messages.records[0].text;
        // Looks for the report anywhere in the text, not just at its start.
        EXPECT_TRUE(text.contains(ui::qs(errorReport(Failure(c.number, "")))))
            << text.toStdString();
        EXPECT_EQ(test::readBytes(bank()), bankBefore);
        EXPECT_EQ(test::readBytes(wave(2)), c.copied ? test::readBytes(source) : waveBefore);
        EXPECT_TRUE(detailsHidden());
    }
}

TEST_F(SoundReplace, A44100HzWaveShowsNoEmptyMessage) {
    clickSound(0);
    const auto source = writeMine("fast.wav", waveBytes(44100, 1, 8, 50000));
    ChooserSeen seen;
    queueReplace(source, true, seen);
    replace();
    EXPECT_TRUE(messages.records.empty()) << messages.texts().join("|").toStdString();
    EXPECT_EQ(m().dropDown(mw::kRateList).currentText(), "44100");
    EXPECT_EQ(i32(0, soundfield::sampleRate), 44100);
    EXPECT_EQ(m().textBox(mw::kActualSizeBox).text(), "50000");
}

TEST_F(SoundReplace, CancelChangesNothingButShowsTheRecordAgain) {
    clickSound(11);
    const std::vector<std::string> before = shown();
    const auto bankBefore = test::readBytes(bank());
    const auto waveBefore = test::readBytes(wave(11));
    // Made after `before` was taken, so the panel can match again only if CANCEL drops the edit
    // and shows the record.
    m().textBox(mw::kSoundSizeBox).setText("1");
    queueChooserCancel();
    replace();
    EXPECT_EQ(shown(), before);
    EXPECT_EQ(test::readBytes(bank()), bankBefore);
    EXPECT_EQ(test::readBytes(wave(11)), waveBefore);
    EXPECT_TRUE(detailsHidden());
    EXPECT_TRUE(messages.records.empty());
}

TEST_F(SoundReplace, TheCloseBoxActsAsCancelAndTheNextReplaceBuildsTheChooserAgain) {
    clickSound(11);
    const std::vector<std::string> before = shown();
    const auto bankBefore = test::readBytes(bank());
    m().textBox(mw::kSoundSizeBox).setText("1");
    queueChooser([](ChooserDriver& f) { f.chooser.close(); });
    replace();
    EXPECT_EQ(shown(), before);
    EXPECT_EQ(test::readBytes(bank()), bankBefore);
    // The close box does away with the chooser, so the REPLACE below has to build a new one, again
    // in sound mode and with its details frame visible.
    EXPECT_EQ(main().existingChooser(), nullptr);

    const auto source = writeMine("again.wav", waveBytes(22050, 1, 16, 640));
    ChooserSeen seen;
    queueReplace(source, true, seen);
    replace();
    ASSERT_TRUE(seen.opened);
    EXPECT_TRUE(seen.detailsVisible);
    EXPECT_EQ(seen.mode, "&OPEN SOUND");
    EXPECT_EQ(i32(11, soundfield::size), 640);
    EXPECT_TRUE(detailsHidden());
    EXPECT_TRUE(messages.records.empty()) << messages.texts().join("|").toStdString();
}

TEST_F(SoundReplace, WithNothingSelectedOnlyMovesTheFocus) {
    // No chooser step is queued, because without a selection the press must return before a
    // chooser is made.
    replace();
    EXPECT_EQ(main().existingChooser(), nullptr) << "the chooser was never made";
    EXPECT_EQ(QApplication::focusWidget(), &m().button(mw::kFocusHolder));
    EXPECT_EQ(m().button(mw::kReplaceButton).text(), "REPLACE");
}

} // namespace
} // namespace gw::uitest
