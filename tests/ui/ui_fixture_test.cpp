// The fixture's guard of the modal chooser: a chooser that a message box leaves open after the
// last queued step, or one shown with no step queued for it, fails the test at once with the
// boxes' texts and is cancelled, instead of waiting for a user until the time limit.

#include "tests/support/test_support.h"
#include "tests/ui/ui_chooser_support.h"
#include "tests/ui/ui_fixture.h"

#include <QListWidget>
#include <functional>
#include <gtest/gtest-spi.h>
#include <string>
#include <vector>

namespace gw::uitest {
namespace {

namespace fs = std::filesystem;

class FixtureGuardTest : public StartedUiTest {
  protected:
    // The failures `action` raises, caught so that they do not fail this test.
    static std::vector<std::string> failuresOf(const std::function<void()>& action) {
        ::testing::TestPartResultArray results;
        {
            ::testing::ScopedFakeTestPartResultReporter reporter(
                ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD,
                &results);
            action();
        }
        std::vector<std::string> messages;
        for (int i = 0; i < results.size(); ++i) {
            messages.push_back(results.GetTestPartResult(i).message());
        }
        return messages;
    }
};

TEST_F(FixtureGuardTest, AChooserABoxLeavesOpenFailsAtOnceWithTheBoxesText) {
    // A wave the check refuses, where the step expects a replacement.
    const fs::path dir = root() / "my sounds";
    fs::create_directories(dir);
    test::writeBytes(dir / "quad.wav", test::waveFile(22050, 4, 16, 2000));
    mainWindow().list(mw::kSoundList).setCurrentRow(0);
    const auto waveBefore = test::readBytes(ressonDir() / "Change11.wav");

    const auto failures = failuresOf([&] {
        queueChooser([&](ChooserDriver& c) {
            c.folders().setPath(dir);
            c.files().setCurrentRow(rowOf(c.files(), "quad.wav"));
            c.click(ch::kOpenButton); // refused with a box: the chooser stays open
        });
        click(mw::kReplaceButton);
    });
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_NE(failures[0].find("the chooser stayed open"), std::string::npos) << failures[0];
    EXPECT_NE(failures[0].find("This sound will not work with the editor"), std::string::npos)
        << failures[0];
    EXPECT_FALSE(main().chooser().isVisible());
    EXPECT_EQ(test::readBytes(ressonDir() / "Change11.wav"), waveBefore);
}

TEST_F(FixtureGuardTest, AChooserShownWithNoStepQueuedFailsAtOnce) {
    const auto failures = failuresOf([&] { click(mw::kNewCarButton); });
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_NE(failures[0].find("no step queued"), std::string::npos) << failures[0];
    EXPECT_FALSE(main().chooser().isVisible());
    // The editor carries on: the next opening with its step works as usual.
    bool ran = false;
    queueChooser([&](ChooserDriver& c) {
        ran = true;
        c.click(ch::kCancelButton);
    });
    click(mw::kNewCarButton);
    EXPECT_TRUE(ran);
}

} // namespace
} // namespace gw::uitest
