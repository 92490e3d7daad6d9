// The editor's side of the real playback test (sound_playback_test.sh): starts the editor on
// a sample installation, selects the row named by GRIDWERK_PLAY_ROW ("none": no row), presses
// PLAY with the editor's own player and keeps the event loop running until the sound has
// had time to finish. The script records the sound server meanwhile. With GRIDWERK_PLAY_PART
// "from" it clicks the waveform halfway instead, with "loop" it presses LOOP; either way it
// writes the sound's wave and the frames played to the files the script names, and waits
// until the part is heard and has had time to play out.

#include "sounds/wave_facts.h"
#include "sounds/wave_samples.h"
#include "tests/ui/ui_sound_support.h"
#include "ui/sound_page.h"
#include "ui/wave_strip.h"
#include "ui/waveform_view.h"

#include <QApplication>
#include <QTest>
#include <cstdlib>

namespace gw::uitest {
namespace {

using SoundPlaybackDriver = SoundTabTest;

TEST_F(SoundPlaybackDriver, PressesPlayOnTheRowGiven) {
    const char* env = std::getenv("GRIDWERK_PLAY_ROW");
    if (env == nullptr || std::getenv("GRIDWERK_PLAY_PART") != nullptr) {
        GTEST_SKIP() << "run by sound_playback_test.sh, which sets GRIDWERK_PLAY_ROW";
    }
    const std::string which = env;
    int millis = 500;
    if (which != "none") {
        const int row = std::stoi(which);
        clickSound(row);
        const WaveFacts facts = inspectWave(hostFile(wave(row)));
        const int bytesPerSecond = facts.sampleRate * facts.channels * facts.bitsPerSample / 8;
        ASSERT_GT(bytesPerSecond, 0);
        millis = static_cast<int>(facts.sizeExcludingHeader * 1000 / bytesPerSecond);
    }
    QApplication::setActiveWindow(&main());
    click(mw::kPlayButton);
    EXPECT_TRUE(messages.records.empty()) << messages.texts().join("|").toStdString();
    // The player loads the file in the background; give it the sound's length and a margin.
    QTest::qWait(millis + 1500);
    EXPECT_TRUE(messages.records.empty()) << messages.texts().join("|").toStdString();
}

TEST_F(SoundPlaybackDriver, PlaysPartOfTheRowGiven) {
    const char* part = std::getenv("GRIDWERK_PLAY_PART");
    const char* row = std::getenv("GRIDWERK_PLAY_ROW");
    const char* waveOut = std::getenv("GRIDWERK_PLAY_WAVE");
    const char* infoOut = std::getenv("GRIDWERK_PLAY_INFO");
    if (part == nullptr || row == nullptr || waveOut == nullptr || infoOut == nullptr) {
        GTEST_SKIP() << "run by sound_playback_test.sh, which sets GRIDWERK_PLAY_PART";
    }
    const int r = std::stoi(row);
    clickSound(r);
    test::writeBytes(waveOut, test::readBytes(wave(r)));
    const WaveSamples s = readWaveSamples(hostFile(wave(r)));
    ui::WaveformView& v = m().get<ui::WaveformView>(mw::kWaveform);
    QApplication::setActiveWindow(&main());
    std::string info;
    double seconds = 0;
    std::int64_t start = 0;
    if (std::string(part) == "from") {
        QTest::mouseClick(&v, Qt::LeftButton, {}, QPoint(v.width() / 2, v.height() / 2));
        start = v.cursor();
        info = "from " + std::to_string(start);
        seconds = s.seconds(s.frames() - start);
    } else {
        click(mw::kLoopButton);
        const std::int64_t loopStart = v.loop().start.frame, end = v.loop().end.frame;
        info = "loop " + std::to_string(loopStart) + " " + std::to_string(end);
        seconds = s.seconds(end + 3 * (end - loopStart));
    }
    test::writeText(infoOut, info + " rate " + std::to_string(s.sampleRate()) + "\n");
    EXPECT_TRUE(messages.records.empty()) << messages.texts().join("|").toStdString();
    // The playhead moves once the player has the part loaded and playing, however long
    // loading the player and the part took on a busy machine; then the part plays out, with
    // a margin for the sound server.
    QTRY_VERIFY_WITH_TIMEOUT(v.playhead() && *v.playhead() > start, 120000);
    QTest::qWait(static_cast<int>(seconds * 1000) + 1500);
    main().sound().player().stop();
    EXPECT_TRUE(messages.records.empty()) << messages.texts().join("|").toStdString();
}

} // namespace
} // namespace gw::uitest
