// The SOUND tab's waveform strip: the wave drawn from its peak summary with the record's loop,
// markers moved by typing and by dragging, a click and Space playing from a point, LOOP, the
// playhead, EXPORT ALL... and IMPORT ALL... with their preview, and the replacement compared
// with the current wave in the chooser and on the tab.

#include "sounds/loop_points.h"
#include "sounds/peak_summary.h"
#include "sounds/sound_export.h"
#include "sounds/wave_samples.h"
#include "tests/ui/ui_sound_support.h"
#include "ui/sound_page.h"
#include "ui/wave_player.h"
#include "ui/wave_strip.h"
#include "ui/waveform_view.h"

#include <QApplication>
#include <QLabel>
#include <QTableWidget>
#include <QTimer>

namespace gw::uitest {
namespace {

namespace si = ui::names::sound_import;

// Stands for the sound output: keeps what it is handed and lets the test say when the sound
// is heard.
class HandedPlayer : public ui::WavePlayer {
  public:
    // Nothing needs preparing, and prepared() answers true from the start, so play() can be called
    // at once.
    void prepare() override {}
    void play(const QString& hostPath) override {
        played.push_back(hostPath);
        // Reads the file at the moment it is handed over, since it may be replaced or deleted
        // later. Entry i here belongs to entry i of played.
        bytes.push_back(test::readBytes(hostPath.toStdString()));
    }
    bool prepared() const override { return true; }
    QString lastPath() const override { return played.empty() ? QString() : played.back(); }
    void stop() override { ++stops; }
    // Only stores the two callbacks. No sound runs, so a test calls started() and finished()
    // itself, and time before the first call counts as not yet heard.
    void setPlayingHandlers(std::function<void()> s, std::function<void()> f) override {
        started = std::move(s);
        finished = std::move(f);
    }

    std::vector<QString> played;
    std::vector<std::vector<std::byte>> bytes; // each file as it was when handed over
    std::function<void()> started, finished;
    int stops = 0;
};

class SoundWave : public SoundTabTest {
  protected:
    void SetUp() override {
        SoundTabTest::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        auto fake = std::make_unique<HandedPlayer>();
        // The raw pointer is taken before the move empties the unique_ptr. The page owns the
        // player from then on, so this pointer is valid only as long as the page keeps it.
        player = fake.get();
        main().sound().setPlayer(std::move(fake));
    }

    ui::WaveformView& view() { return m().get<ui::WaveformView>(mw::kWaveform); }
    // Reads the file from disk on each call, so a wave replaced during the test gives its new
    // samples.
    WaveSamples samplesOf(int row) { return readWaveSamples(hostFile(wave(row))); }
    // Decodes the i-th file from the copied bytes and not from its path. at() throws if fewer
    // sounds were played, so the tests check the count first.
    WaveSamples handed(std::size_t i) {
        const auto& b = player->bytes.at(i);
        return WaveSamples(b, waveFactsOf(b, b.size()), "handed");
    }
    // Compares n frames of got from gotFrom with those of want from wantFrom, in each channel of
    // want. A failing ASSERT leaves only this helper; the calling test goes on.
    static void expectSameFrames(const WaveSamples& got, std::int64_t gotFrom,
                                 const WaveSamples& want, std::int64_t wantFrom, std::int64_t n) {
        // Both ranges are checked before the loop, so it cannot read past the end of either wave.
        ASSERT_GE(got.frames(), gotFrom + n);
        ASSERT_GE(want.frames(), wantFrom + n);
        for (std::int64_t f = 0; f < n; ++f)
            for (int c = 0; c < want.channels(); ++c)
                ASSERT_EQ(got.at(gotFrom + f, c), want.at(wantFrom + f, c)) << "frame " << f;
    }
    // Selecting the old text first makes the typing replace it. Keys arrive one at a time, so
    // "100" passes through "1" and "10", and the page sees each of these on the way.
    void typeInto(gw::ui::ControlName box, const QString& text) {
        QLineEdit& e = m().textBox(box);
        e.setFocus();
        e.selectAll();
        QTest::keyClicks(&e, text);
    }

    HandedPlayer* player = nullptr;
};

TEST_F(SoundWave, ShowsTheSelectedWaveFromItsSummaryWithTheRecordsLoop) {
    const int row = 25; // steam1 loops from an eighth of its wave to its end
    clickSound(row);
    // The expected values are worked out from the wave file itself, separately from what the view
    // holds.
    const WaveSamples s = samplesOf(row);
    ui::WaveformView& v = view();
    ASSERT_TRUE(v.hasWave());
    EXPECT_EQ(v.frames(), s.frames());
    EXPECT_EQ(v.loop().start.frame, i32(row, soundfield::loopStart));
    EXPECT_EQ(v.loop().end.frame, i32(row, soundfield::loopEnd));
    // The loop end is the frame after the last one played, so an end equal to the frame count is
    // still inside the wave.
    EXPECT_EQ(v.loop().end.frame, s.frames());
    EXPECT_FALSE(v.loop().start.outside || v.loop().end.outside);
    // Each column drawn is the summary's peak of its frames.
    EXPECT_EQ(v.columnPeaks(), PeakSummary(s).columnPeaks(v.width()));
    // What the strip says is what a screen reader is told.
    const std::string told = waveDescription(s.frames(), s.sampleRate(), v.loop());
    EXPECT_EQ(m().label(mw::kWaveInfoLabel).text().toStdString(), "Wave: " + told);
    EXPECT_EQ(m().accessibleName(mw::kWaveform), "Waveform");
    EXPECT_EQ(v.accessibleDescription().toStdString(), told + "; cursor at frame 0 (0.00 s)");

    clickSound(3); // not looped: the loop fields hold 0 and 0
    EXPECT_EQ(view().frames(), samplesOf(3).frames());
    EXPECT_EQ(view().loop().start.frame, 0);
    EXPECT_EQ(view().loop().end.frame, 0);
}

TEST_F(SoundWave, TypedLoopPointsMoveTheMarkersAndOneOutsideIsFlagged) {
    const int row = 25;
    clickSound(row);
    const std::int64_t frames = view().frames();
    typeInto(mw::kLoopStartBox, "100");
    EXPECT_EQ(view().loop().start.frame, 100);
    typeInto(mw::kLoopEndBox, QString::number(frames + 500));
    // The marker keeps two positions: frame is the number as typed, and shown is where it is
    // drawn, held at the wave's end. For 10000 frames and a typed 10500 they are 10500 and 10000,
    // and outside is set.
    EXPECT_EQ(view().loop().end.frame, frames + 500);
    EXPECT_EQ(view().loop().end.shown, frames);
    EXPECT_TRUE(view().loop().end.outside);
    EXPECT_TRUE(m().label(mw::kWaveInfoLabel).text().contains("outside the wave"))
        << m().label(mw::kWaveInfoLabel).text().toStdString();
    EXPECT_TRUE(view().accessibleDescription().contains("outside the wave"));
    typeInto(mw::kLoopEndBox, "abc"); // not a number: the marker stays
    // Still the last number that could be read, and not 0.
    EXPECT_EQ(view().loop().end.frame, frames + 500);
}

TEST_F(SoundWave, ADraggedMarkerChangesThePanelAndInsertSettingsWritesIt) {
    const int row = 25;
    clickSound(row);
    ui::WaveformView& v = view();
    // The press must land on the marker's own column. Elsewhere it would count as a click on the
    // wave, which plays.
    const int from = v.xOf(v.loop().end.frame);
    const int to = v.width() / 2;
    QTest::mousePress(&v, Qt::LeftButton, {}, QPoint(from, v.height() / 2));
    // Built by hand so that the event says the left button is held. QTest::mouseMove takes no
    // button argument, and without a held button this would be no drag.
    QMouseEvent move(QEvent::MouseMove, QPointF(to, v.height() / 2), v.mapToGlobal(QPointF(to, 0)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&v, &move);
    QTest::mouseRelease(&v, Qt::LeftButton, {}, QPoint(to, v.height() / 2));
    // The expected end is computed back from the pixel, because one column can cover many frames
    // and an arbitrary frame could not be hit exactly.
    const std::int64_t end = v.frameAt(to);
    EXPECT_EQ(v.loop().end.frame, end);
    EXPECT_EQ(m().textBox(mw::kLoopEndBox).text(), QString::number(end));
    EXPECT_TRUE(player->played.empty()); // a drag plays nothing
    click(mw::kInsertSettingsButton);
    // Until INSERT SETTINGS is clicked the drag shows only in the view and the text box; this
    // reads the new end from the bank file.
    EXPECT_EQ(i32(row, soundfield::loopEnd), end);
    EXPECT_TRUE(messages.records.empty()) << messages.texts().join("|").toStdString();
}

// The played parts go to a folder of the editor's own in the system's temporary folder, made
// at the first play only: an editor that never plays, or is ended from outside, leaves none.
class SoundWaveScratch : public SoundWave {
  protected:
    // The variables are changed before the inherited SetUp starts the editor, so the editor finds
    // the test's own folder when it asks for the system's temporary one.
    void SetUp() override {
        std::filesystem::create_directories(tmp());
        // TMPDIR is the usual variable on Unix-like systems, TMP and TEMP on Windows. Setting all
        // three lets the test run unchanged on either.
        for (const char* name : {"TMPDIR", "TMP", "TEMP"}) {
            if (const char* old = std::getenv(name)) {
                old_.emplace_back(name, old);
            } else {
                // Remembers that the variable did not exist, which is different from one that was
                // set to an empty text.
                old_.emplace_back(name, std::nullopt);
            }
            test::setEnv(name, tmp().string());
        }
        SoundWave::SetUp();
    }
    // The inherited TearDown runs first, so the check sees what remains after it, and the played
    // parts must be gone by then. EXPECT does not return on failure, so the variables are restored
    // in any case.
    void TearDown() override {
        SoundWave::TearDown();
        EXPECT_TRUE(std::filesystem::is_empty(tmp())) << "left behind in " << tmp();
        for (const auto& [name, value] : old_) {
            test::setEnv(name, value);
        }
    }
    std::filesystem::path tmp() const { return root() / "tmp"; }

  private:
    std::vector<std::pair<const char*, std::optional<std::string>>> old_;
};

TEST_F(SoundWaveScratch, IsMadeAtTheFirstPlayAndGoesWithTheWindow) {
    clickSound(9);
    // Selecting a sound draws its wave but must not make the scratch folder yet.
    EXPECT_TRUE(std::filesystem::is_empty(tmp()));
    ui::WaveformView& v = view();
    QTest::mouseClick(&v, Qt::LeftButton, {}, QPoint(v.width() / 3, 5));
    ASSERT_EQ(player->played.size(), 1u);
    const std::filesystem::path played = player->played[0].toStdWString();
    // The path has the form tmp/folder/file, hence two steps up. equivalent() compares the folders
    // themselves and not their spelling, so a symbolic link in the path does no harm. TearDown
    // checks the removal.
    EXPECT_TRUE(std::filesystem::equivalent(played.parent_path().parent_path(), tmp())) << played;
}

TEST_F(SoundWave, AClickPlaysFromThePointClicked) {
    const int row = 9;
    clickSound(row);
    ui::WaveformView& v = view();
    const int x = v.width() / 3;
    QTest::mouseClick(&v, Qt::LeftButton, {}, QPoint(x, 5));
    ASSERT_EQ(player->played.size(), 1u);
    const std::int64_t from = v.frameAt(x);
    // A start at frame 0 would play the whole wave and prove nothing about the point clicked.
    EXPECT_GT(from, 0);
    EXPECT_EQ(v.cursor(), from);
    const WaveSamples s = samplesOf(row);
    const WaveSamples p = handed(0);
    // The part handed over runs from the clicked frame to the end: of 30000 frames, a click at
    // frame 10000 leaves 20000.
    EXPECT_EQ(p.frames(), s.frames() - from);
    expectSameFrames(p, 0, s, from, s.frames() - from);
}

TEST_F(SoundWave, ArrowsMoveTheCursorAndSpacePlaysFromIt) {
    const int row = 9;
    clickSound(row);
    ui::WaveformView& v = view();
    v.setFocus();
    // A plain arrow moves by a hundredth of the wave and Shift with an arrow by a tenth, each
    // rounded down on its own. With 12345 frames the steps are 123 and 1234, so the cursor ends at
    // 11 * 123 + 1234 = 2587.
    const std::int64_t step = v.frames() / 100;
    for (int i = 0; i < 12; ++i)
        QTest::keyClick(&v, Qt::Key_Right);
    QTest::keyClick(&v, Qt::Key_Left);
    EXPECT_EQ(v.cursor(), 11 * step);
    QTest::keyClick(&v, Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(v.cursor(), 11 * step + v.frames() / 10);
    EXPECT_TRUE(
        v.accessibleDescription().contains("cursor at frame " + QString::number(v.cursor())));
    // Moving the cursor must stay silent; only Space starts the sound.
    EXPECT_TRUE(player->played.empty());
    QTest::keyClick(&v, Qt::Key_Space);
    ASSERT_EQ(player->played.size(), 1u);
    const WaveSamples s = samplesOf(row);
    expectSameFrames(handed(0), 0, s, v.cursor(), s.frames() - v.cursor());
    // S and E put the loop at the cursor, and the panel follows.
    QTest::keyClick(&v, Qt::Key_Home);
    QTest::keyClick(&v, Qt::Key_Right);
    QTest::keyClick(&v, Qt::Key_S);
    QTest::keyClick(&v, Qt::Key_End);
    QTest::keyClick(&v, Qt::Key_E);
    // Home and one Right put the cursor at one step, where S set the start. End puts it at the
    // frame count itself, so that E makes the loop include the last frame.
    EXPECT_EQ(m().textBox(mw::kLoopStartBox).text(), QString::number(step));
    EXPECT_EQ(m().textBox(mw::kLoopEndBox).text(), QString::number(v.frames()));
}

// The loop is played as one file: the wave from its start to the loop end, followed by whole
// copies of the loop. Here that is frames 0 to 2999, then frames 1000 to 2999 again and again.
TEST_F(SoundWave, LoopPlaysToTheLoopEndAndThenTheLoopOverAndOver) {
    const int row = 25;
    clickSound(row);
    typeInto(mw::kLoopStartBox, "1000");
    typeInto(mw::kLoopEndBox, "3000");
    click(mw::kLoopButton);
    ASSERT_EQ(player->played.size(), 1u) << messages.texts().join("|").toStdString();
    const WaveSamples s = samplesOf(row);
    const WaveSamples p = handed(0);
    expectSameFrames(p, 0, s, 0, 3000);
    // The division rounds down, so the exact length is checked two lines further on. A file of
    // 11000 frames gives 4 repeats and fits; 12000 would also give 4 but fail, as it ends in half
    // a loop.
    const std::int64_t repeats = (p.frames() - 3000) / 2000;
    EXPECT_GE(repeats, 3);
    EXPECT_EQ(p.frames(), 3000 + repeats * 2000);
    for (std::int64_t k = 0; k < repeats; ++k)
        expectSameFrames(p, 3000 + k * 2000, s, 1000, 2000);
    // LOOP again stops it.
    const int stops = player->stops;
    click(mw::kLoopButton);
    // Compared with the count from before the click, because stop() may already have been called
    // earlier.
    EXPECT_EQ(player->stops, stops + 1);
    EXPECT_EQ(player->played.size(), 1u);

    // A loop that ends before it starts is not played, and said.
    typeInto(mw::kLoopEndBox, "500");
    // The start is still 1000, so an end of 500 leaves no loop. The count of played files must
    // stay at one, and the message is the first of the test.
    click(mw::kLoopButton);
    EXPECT_EQ(player->played.size(), 1u);
    ASSERT_EQ(messages.records.size(), 1u);
    EXPECT_TRUE(messages.records[0].text.startsWith("The loop cannot be played"));
}

TEST_F(SoundWave, ThePlayheadMovesOnceTheSoundIsHeardAndGoesWhenItEnds) {
    clickSound(9);
    ui::WaveformView& v = view();
    const int x = v.width() / 4;
    QTest::mouseClick(&v, Qt::LeftButton, {}, QPoint(x, 5));
    const std::int64_t from = v.frameAt(x);
    ASSERT_TRUE(v.playhead().has_value());
    EXPECT_EQ(*v.playhead(), from); // waits at the start until the sound is heard
    // An empty std::function would throw when called; this also shows that the page registered its
    // callbacks with the player it was given.
    ASSERT_TRUE(player->started);
    player->started();
    // The playhead moves with time, so the test waits up to 20 seconds and keeps events running
    // meanwhile. The first half of the condition protects against dereferencing an empty playhead.
    QTRY_VERIFY_WITH_TIMEOUT(v.playhead() && *v.playhead() > from, 20000);
    player->finished();
    EXPECT_FALSE(v.playhead().has_value());

    // PLAY plays the whole wave: the playhead starts at its beginning and follows it.
    click(mw::kPlayButton);
    ASSERT_EQ(player->played.size(), 2u);
    // The whole wave needs no cut copy, so the path handed over is that of the sound's own file.
    EXPECT_EQ(player->played.back().toStdString(), wave(9).string());
    ASSERT_TRUE(v.playhead().has_value());
    EXPECT_EQ(*v.playhead(), 0);
    player->started();
    QTRY_VERIFY_WITH_TIMEOUT(v.playhead() && *v.playhead() > 0, 20000);
    player->finished();
    EXPECT_FALSE(v.playhead().has_value());
}

TEST_F(SoundWave, ExportAllThenImportAllWithItsPreview) {
    test::TempDir out{"gw-ui-sounds"};
    // The folder "all" does not exist yet, so EXPORT ALL has to create it.
    const QString dir = QString::fromStdString((out.path() / "all").string());
    QStringList asked;
    // Answers in place of the folder dialog and counts the questions. One export and three imports
    // make the four expected at the end.
    main().sound().waveStrip().setFolderAsker([&](const QString& q) {
        asked << q;
        return dir;
    });
    click(mw::kExportAllButton);
    ASSERT_EQ(messages.records.size(), 1u);
    EXPECT_TRUE(messages.records[0].text.startsWith("EXPORT ALL wrote 30 waves and sounds.json"))
        << messages.records[0].text.toStdString();
    EXPECT_EQ(test::readBytes(out.path() / "all" / exportedWaveName(9)), test::readBytes(wave(9)));

    // Unchanged: nothing to import, no preview.
    const auto bankBefore = test::readBytes(bank());
    click(mw::kImportAllButton);
    ASSERT_EQ(messages.records.size(), 2u);
    EXPECT_TRUE(messages.records[1].text.startsWith("Nothing to import"));

    // One wave edited: the preview shows that sound alone; CANCEL writes nothing.
    const auto edited = waveBytes(22050, 1, 16, 2 * 30000);
    // The sound data is 2 * 30000 bytes of 16-bit mono, which makes 30000 frames of two bytes. The
    // later checks of size and frame count use both figures.
    test::writeBytes(out.path() / "all" / exportedWaveName(9), edited);
    // Must be called before the click that opens the preview. That click does not return while the
    // dialog is open, so the timer fires within the dialog's own event loop, copies the table and
    // presses a button.
    auto answer = [](bool import, QStringList* cells) {
        // The copies captured include the pointer to cells, so the list must live until the timer
        // has fired. An ASSERT in here leaves only the lambda, not the test.
        QTimer::singleShot(0, [=] {
            QWidget* d = QApplication::activeModalWidget();
            ASSERT_NE(d, nullptr);
            ASSERT_EQ(d->objectName().toStdString(), std::string(si::kWindow.objectName));
            const ui::WindowDriver w(*d);
            auto& table = w.get<QTableWidget>(si::kTable);
            // Collects the cells row by row. The single changed sound gives one row of five
            // columns, hence five texts in all.
            for (int r = 0; r < table.rowCount(); ++r)
                for (int c = 0; c < table.columnCount(); ++c)
                    *cells << table.item(r, c)->text();
            w.get<QPushButton>(import ? si::kImportButton : si::kCancelButton).click();
        });
    };
    QStringList cells;
    answer(false, &cells);
    click(mw::kImportAllButton);
    // Asserted before the indexing below, and also the proof that the 29 unchanged sounds are not
    // listed.
    ASSERT_EQ(cells.size(), 5);
    EXPECT_EQ(cells[0], "9");
    EXPECT_EQ(cells[1], "I07b22");
    EXPECT_EQ(cells[2], QString::fromStdString(exportedWaveName(9)));
    EXPECT_TRUE(cells[3].contains("than the current wave")) << cells[3].toStdString();
    EXPECT_EQ(test::readBytes(bank()), bankBefore);
    EXPECT_NE(test::readBytes(wave(9)), edited);

    // The lambda appends to the list, so without this the second preview would bring it to ten
    // texts.
    cells.clear();
    // Selects the sound that is about to change, so that the checks below can see the tab refresh
    // itself after the import.
    clickSound(9);
    answer(true, &cells);
    click(mw::kImportAllButton);
    EXPECT_EQ(cells.size(), 5);
    EXPECT_EQ(test::readBytes(wave(9)), edited);
    EXPECT_EQ(i32(9, soundfield::size), 2 * 30000);
    EXPECT_EQ(m().textBox(mw::kSoundSizeBox).text(), "60000"); // the tab shows the new record
    EXPECT_EQ(view().frames(), 30000);
    EXPECT_EQ(messages.records.back().text, "IMPORT ALL changed 1 sounds.");
    EXPECT_EQ(asked.size(), 4);
}

TEST_F(SoundWave, TheChooserAndTheTabCompareTheReplacementWithTheCurrentWave) {
    const int row = 25; // 22050 Hz 8-bit mono, looped to its end
    clickSound(row);
    const WaveSamples s = samplesOf(row);
    test::TempDir mine{"gw-ui-mine"};
    // 1.9 s longer, 16 bits: the loop stays inside.
    const std::int64_t longer = s.frames() + 19 * 22050 / 10;
    // The added length is 19 * 22050 / 10 = 41895 frames, which is 1.9 s at 22050 Hz. Each 16-bit
    // mono frame takes two bytes, hence 2 * longer bytes.
    test::writeBytes(mine.path() / "long.wav", waveBytes(22050, 1, 16, 2 * longer));
    // Shorter than the loop's end: the chooser says so before OPEN.
    test::writeBytes(mine.path() / "short.wav", waveBytes(22050, 1, 8, s.frames() / 2));
    // One byte per frame at 8 bits, so this wave has half the frames, and the loop that ends at
    // the old last frame falls outside it.
    QString longText, shortText;
    // Queued before REPLACE is clicked, because the chooser keeps that click from returning until
    // it is closed. The two texts are captured by reference and read afterwards.
    queueChooser([&](ChooserDriver& f) {
        f.folders().setPath(mine.path());
        // The order matters: the file clicked last is the one that OPEN takes, so the long wave
        // comes second and the short one is only looked at.
        for (auto [name, text] : {std::pair{"short.wav", &shortText}, {"long.wav", &longText}}) {
            const int at = rowOf(f.files(), name);
            ASSERT_GE(at, 0);
            QTest::mouseClick(f.files().viewport(), Qt::LeftButton, {},
                              f.files().rowRect(at).center());
            *text = f.label(ch::kCompareValue).text();
        }
        f.click(ch::kOpenButton);
    });
    click(mw::kReplaceButton);
    EXPECT_TRUE(shortText.contains("shorter than the current wave")) << shortText.toStdString();
    EXPECT_TRUE(shortText.contains("lies outside the new wave")) << shortText.toStdString();
    EXPECT_EQ(longText, "Compared with the current wave: 1.9 s longer than the current wave; 16 "
                        "bits instead of 8");
    // The tab repeats the chooser's comparison under another heading. The wording must stay that
    // of the wave before the replacement, although the new wave is now the current one.
    EXPECT_EQ(m().label(mw::kCompareLabel).text(),
              "Last replacement: 1.9 s longer than the current wave; 16 bits instead of 8");
    EXPECT_EQ(view().frames(), longer); // and the waveform shows the new wave
}

} // namespace
} // namespace gw::uitest
