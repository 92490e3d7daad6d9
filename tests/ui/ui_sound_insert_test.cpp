// INSERT SETTINGS: the settings panel written into the selected sound's bank record.

#include "platform/failure.h"
#include "tests/ui/ui_sound_support.h"
#include "ui/qt_text.h"

#include <QApplication>
#include <set>

namespace gw::uitest {
namespace {

// Edits the settings panel, presses INSERT SETTINGS and compares the bank file's bytes from before
// and after the press. A test selects a row with clickSound, takes its snapshot of the bank,
// changes boxes or lists and calls insert(). It then checks the record's fields, the messages or
// the focus, which insert() first parks on the volume box. Good input may change the nine fields
// of the selected record, while bad input or a damaged bank must leave the file as it was. The
// snapshot has to follow the put calls, or their own bytes would count as changes.
class SoundInsert : public SoundTabTest {
  protected:
    /// Every byte of record `row` that INSERT SETTINGS may write: the nine fields.
    static std::set<std::size_t> writable(int row) {
        // Widths are in bytes and add up to 29. The looped field is left out, so a write to it
        // counts as a stray change.
        const std::pair<std::size_t, std::size_t> fields[] = {
            {soundfield::stored, 4},     {soundfield::size, 4},      {soundfield::dataStart, 4},
            {soundfield::volume, 1},     {soundfield::loopStart, 4}, {soundfield::loopEnd, 4},
            {soundfield::sampleRate, 4}, {soundfield::bits, 2},      {soundfield::channels, 2}};
        std::set<std::size_t> bytes;
        for (const auto& [field, width] : fields) {
            for (std::size_t i = 0; i < width; ++i) {
                bytes.insert(at(row, field) + i);
            }
        }
        return bytes;
    }

    /// Fails the test where `after` differs from `before` outside the nine fields of `row`.
    void expectOnlyRecordFieldsChanged(const std::vector<std::byte>& before,
                                       const std::vector<std::byte>& after, int row) {
        // The lengths are compared first because the loop indexes both vectors by the size of
        // `before`. A failed ASSERT leaves this helper but not the test that called it.
        ASSERT_EQ(after.size(), before.size());
        const std::set<std::size_t> allowed = writable(row);
        for (std::size_t i = 0; i < before.size(); ++i) {
            if (!allowed.contains(i)) {
                ASSERT_EQ(after[i], before[i]) << "byte " << i << " changed";
            }
        }
    }

    // Puts the focus on the volume box before the press, so that finding it on the focus holder
    // afterwards proves the button moved it. The window is made active because
    // QApplication::focusWidget() reports focus in the active window.
    void insert() {
        QApplication::setActiveWindow(&main());
        m().textBox(mw::kVolumeBox).setFocus();
        click(mw::kInsertSettingsButton);
    }

    bool focusOnDummy() { return QApplication::focusWidget() == &m().button(mw::kFocusHolder); }
};

TEST_F(SoundInsert, WithNothingSelectedOnlyMovesTheFocus) {
    const auto before = test::readBytes(bank());
    // A pending edit, so that a write made without a selection would have something to change.
    m().textBox(mw::kSoundSizeBox).setText("5");
    insert();
    EXPECT_TRUE(focusOnDummy());
    EXPECT_EQ(test::readBytes(bank()), before);
    EXPECT_TRUE(messages.records.empty());
}

TEST_F(SoundInsert, StorageWritesStoredAndDataStart) {
    struct Case {
        const char* entry;
        std::int32_t stored;
        std::int32_t dataStart;
    };
    const Case cases[] = {{"Externally", 0, 44}, {"Internally", 1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        // Starts from the opposite storage flag and a data start that neither case expects, so
        // both fields pass only if the press wrote them.
        putI32(8, soundfield::stored, 1 - c.stored);
        putI32(8, soundfield::dataStart, 12345);
        // Row 8 is still selected when the second case starts; going by way of row 9 makes the
        // click on 8 a change of selection again.
        clickSound(9);
        clickSound(8);
        const auto before = test::readBytes(bank());
        m().dropDown(mw::kStoredList).setCurrentText(c.entry);
        insert();
        EXPECT_EQ(i32(8, soundfield::stored), c.stored);
        EXPECT_EQ(i32(8, soundfield::dataStart), c.dataStart);
        EXPECT_EQ(context().state().sounds()[8].stored, c.stored);
        expectOnlyRecordFieldsChanged(before, test::readBytes(bank()), 8);
        EXPECT_TRUE(focusOnDummy());
    }
    EXPECT_TRUE(messages.records.empty());
}

TEST_F(SoundInsert, SizesAreRoundedHalfToEven) {
    // The halves go to the even neighbour: 12.5 down to 12, 13.5 up to 14, -2.5 to -2. 7.6 is no
    // tie and goes to the nearest number, and a leading plus sign is accepted.
    const std::pair<const char*, std::int32_t> cases[] = {
        {"12.5", 12}, {"13.5", 14}, {"-2.5", -2}, {"7.6", 8}, {"+40", 40}};
    clickSound(12);
    for (const auto& [text, stored] : cases) {
        m().textBox(mw::kSoundSizeBox).setText(text);
        insert();
        EXPECT_EQ(i32(12, soundfield::size), stored) << text;
        EXPECT_EQ(m().textBox(mw::kSoundSizeBox).text(), text) << "the box keeps what was typed";
    }
    EXPECT_TRUE(messages.records.empty());
}

TEST_F(SoundInsert, ABadBoxOrListIsReportedAndTheBankStaysAsItWas) {
    struct Case {
        const char* what;
        std::function<void(const WindowDriver&)> spoil;
        int number;
        const char* named;
    };
    // Each case spoils one entry. 256 and -1 lie just outside the single volume byte, and
    // 2147483648 is one more than a signed 32-bit field holds. An empty box is a type mismatch
    // rather than zero, and index -1 leaves a list with no choice.
    const Case cases[] = {
        {"volume 256", [](const WindowDriver& w) { w.textBox(mw::kVolumeBox).setText("256"); },
         err::Overflow, "Volume"},
        {"volume -1", [](const WindowDriver& w) { w.textBox(mw::kVolumeBox).setText("-1"); },
         err::Overflow, "Volume"},
        {"size not a number",
         [](const WindowDriver& w) { w.textBox(mw::kSoundSizeBox).setText("big"); },
         err::TypeMismatch, "Sound Size"},
        {"empty loop start", [](const WindowDriver& w) { w.textBox(mw::kLoopStartBox).clear(); },
         err::TypeMismatch, "Loop Starts"},
        {"loop end past 32 bits",
         [](const WindowDriver& w) { w.textBox(mw::kLoopEndBox).setText("2147483648"); },
         err::Overflow, "Loop Ends"},
        {"no sample rate",
         [](const WindowDriver& w) { w.dropDown(mw::kRateList).setCurrentIndex(-1); },
         err::InvalidArgument, "Sample Rate"},
        {"no resolution",
         [](const WindowDriver& w) { w.dropDown(mw::kResolutionList).setCurrentIndex(-1); },
         err::InvalidArgument, "Resolution"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Leaving row 15 and returning fills the panel from the record again, which clears the bad
        // entry of the case before.
        clickSound(14);
        clickSound(15);
        const auto before = test::readBytes(bank());
        messages.clear();
        // A change the write would make, so that a partial write would show.
        m().textBox(mw::kSoundSizeBox).setText("31");
        c.spoil(m());
        insert();
        ASSERT_EQ(messages.records.size(), 1u);
        const QString text = messages.records[0].text;
        // The expected start is the report for the error number with no detail; the name of the
        // box or list is looked for separately.
        EXPECT_TRUE(text.startsWith(ui::qs(errorReport(Failure(c.number, "")))))
            << text.toStdString();
        EXPECT_TRUE(text.contains(c.named)) << text.toStdString();
        EXPECT_EQ(messages.records[0].title, "Gridwerk");
        EXPECT_EQ(messages.records[0].icon, ui::MsgIcon::None);
        EXPECT_EQ(test::readBytes(bank()), before);
        EXPECT_TRUE(focusOnDummy());
    }
}

TEST_F(SoundInsert, AMissingOrShortBankIsReportedAndNotCreatedOrLengthened) {
    clickSound(29);
    // Read before the bank is removed, since the short bank further down is cut from these bytes.
    const auto original = test::readBytes(bank());

    std::filesystem::remove(bank());
    messages.clear();
    insert();
    ASSERT_EQ(messages.records.size(), 1u);
    EXPECT_TRUE(messages.records[0].text.startsWith("Error  53 - "))
        << messages.records[0].text.toStdString();
    EXPECT_TRUE(messages.records[0].text.contains("bnk_0.bnm"));
    EXPECT_FALSE(std::filesystem::exists(bank()));

    // Record 29's fields end at byte 4463.
    const std::vector<std::byte> shortBank(original.begin(), original.begin() + 4463);
    test::writeBytes(bank(), shortBank);
    messages.clear();
    insert();
    ASSERT_EQ(messages.records.size(), 1u);
    EXPECT_TRUE(messages.records[0].text.startsWith("Error  62 - "))
        << messages.records[0].text.toStdString();
    EXPECT_TRUE(messages.records[0].text.contains("bnk_0.bnm"));
    // Exact equality rules out both a lengthened file and a write of those fields that would still
    // have fitted.
    EXPECT_EQ(test::readBytes(bank()), shortBank);
}

TEST_F(SoundInsert, TheWrittenValuesAreShownWhenTheRowIsSelectedAgain) {
    putI16(10, soundfield::looped, 1);
    clickSound(10);
    const auto before = test::readBytes(bank());
    WindowDriver w = m();
    // Values whose stored form is telling: 65536 needs more than 16 bits, -1 is allowed as a loop
    // start, 007 becomes 7, and 254.6 rounds to 255, the most a volume byte holds.
    w.textBox(mw::kSoundSizeBox).setText("65536");
    w.textBox(mw::kLoopStartBox).setText("-1");
    w.textBox(mw::kLoopEndBox).setText("007");
    w.textBox(mw::kVolumeBox).setText("254.6");
    w.dropDown(mw::kStoredList).setCurrentText("Internally");
    w.dropDown(mw::kRateList).setCurrentText("44100");
    w.dropDown(mw::kChannelsList).setCurrentText("Stereo");
    w.dropDown(mw::kResolutionList).setCurrentText("8");
    insert();
    ASSERT_TRUE(messages.records.empty()) << messages.texts().join("|").toStdString();
    expectOnlyRecordFieldsChanged(before, test::readBytes(bank()), 10);

    clickSound(11);
    // Coming back to row 10 replaces the typed text with the record's values, so 007 must now read
    // 7.
    clickSound(10);
    const std::string actual = m().textBox(mw::kActualSizeBox).text().toStdString();
    // The order is size, loop start, loop end, looped, volume, storage, rate, channels,
    // resolution, actual size. The last is taken from its own box, as it is not one of the
    // inserted settings.
    EXPECT_EQ(shown(), (std::vector<std::string>{"65536", "-1", "7", "1", "255", "Internally",
                                                 "44100", "Stereo", "8", actual}));
    const SoundEntry& e = context().state().sounds()[10];
    EXPECT_EQ(e.size, 65536);
    EXPECT_EQ(e.loopEnd, 7);
    EXPECT_EQ(e.volume, 255);
    EXPECT_EQ(e.channels, 2);
    EXPECT_EQ(i16(10, soundfield::looped), 1) << "looped is never written";
    // Internally was chosen, and a sound stored that way has data start 0.
    EXPECT_EQ(i32(10, soundfield::dataStart), 0);
}

} // namespace
} // namespace gw::uitest
