// The editor's side of the real playback test (sound_playback_test.sh): starts the editor on
// a sample installation, selects the row named by GRIDWERK_PLAY_ROW ("none": no row), presses
// PLAY with the editor's own player and keeps the event loop running until the sound has
// had time to finish. The script records the sound server meanwhile.

#include "sounds/wave_facts.h"
#include "tests/ui/ui_sound_support.h"

#include <QApplication>
#include <QTest>
#include <cstdlib>

namespace gw::uitest {
namespace {

using SoundPlaybackDriver = SoundTabTest;

TEST_F(SoundPlaybackDriver, PressesPlayOnTheRowGiven) {
    const char* env = std::getenv("GRIDWERK_PLAY_ROW");
    if (env == nullptr) {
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

} // namespace
} // namespace gw::uitest
