// A game tool that ends without doing its work (the stand-in's GRIDWERK_STANDIN_FAIL=nowrite)
// behind each tool button of the cars and tracks tabs: one box, the action stops at that run,
// the button gets its colour back, and the same button works once the tool does.

#include "tests/ui/ui_fixture.h"
#include "ui/widget_colours.h"

#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <functional>

namespace gw::uitest {
namespace {

const QString kCarToolsMessage =
    "An error has occured whilst trying to perform this task. Its likely that you havent "
    "extracted the required files into the f1datab/voitures/ directory. Make sure you have "
    "extracted the contents of  'f1rstex.zip'  into the mentioned directory";

struct ToolButton {
    const char* name;
    int tab;
    gw::ui::names::Control button;
    const char* tool; ///< the program the button runs
    /// Before the failing click, on the main window (the tool works then).
    std::function<void(WindowDriver&)> prepare;
    std::function<void(const QString&)> checkMessage;
};

void isTheCarToolsMessage(const QString& text) {
    EXPECT_EQ(text, kCarToolsMessage);
}

void namesTheTrackToolThatDidNothing(const QString& text) {
    EXPECT_TRUE(text.contains("f1tradv.exe ran but did not do its work")) << text.toStdString();
    EXPECT_TRUE(text.contains("Error ")) << text.toStdString();
}

class ToolDidNothing : public StartedUiTest, public ::testing::WithParamInterface<ToolButton> {
  protected:
    std::size_t runsOf(const char* tool) const {
        std::size_t n = 0;
        for (const ToolRun& r : toolRuns()) {
            n += r.program() == tool ? 1 : 0;
        }
        return n;
    }
};

TEST_P(ToolDidNothing, ShowsOneBoxAndTheTabStaysUsable) {
    const ToolButton& c = GetParam();
    WindowDriver w = mainWindow();
    w.tabs(mw::kTabs).setCurrentIndex(c.tab);
    if (c.prepare) {
        c.prepare(w);
    }
    ASSERT_TRUE(messages.records.empty()) << messages.texts().join(" | ").toStdString();
    QPushButton& button = w.button(c.button);
    const gw::Rgb face = gw::ui::buttonFace(&button);
    const std::size_t before = runsOf(c.tool);

    setStandinFail("nowrite");
    click(c.button);
    ASSERT_EQ(messages.records.size(), 1u) << messages.texts().join(" | ").toStdString();
    EXPECT_FALSE(messages.records[0].question);
    EXPECT_EQ(messages.records[0].title, "Gridwerk");
    c.checkMessage(messages.records[0].text);
    EXPECT_EQ(runsOf(c.tool), before + 1) << "the action goes no further than the failed run";
    EXPECT_TRUE(main().isVisible());
    EXPECT_TRUE(button.isEnabled());
    EXPECT_EQ(gw::ui::buttonFace(&button), face);

    // With a tool that works, the same button does its work without a box.
    setStandinFail("");
    messages.clear();
    const std::size_t afterFailure = runsOf(c.tool);
    click(c.button);
    EXPECT_TRUE(messages.records.empty()) << messages.texts().join(" | ").toStdString();
    EXPECT_GT(runsOf(c.tool), afterFailure);
}

// INSERT needs the circuit's two pictures shown.
void extractFirstCircuit(WindowDriver& w) {
    w.list(mw::kCircuitList).setCurrentRow(0);
    w.click(mw::kExtractTrackButton);
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, ToolDidNothing,
    ::testing::Values(ToolButton{"CarsInsert", 0, mw::kInsertCarButton, "f1rstex.exe",
                                 [](WindowDriver& w) { w.list(mw::kTeamList).setCurrentRow(3); },
                                 isTheCarToolsMessage},
                      ToolButton{"CarsInsertAll", 0, mw::kInsertAllCarsButton, "f1rstex.exe",
                                 nullptr, isTheCarToolsMessage},
                      ToolButton{"CarsExtractAll", 0, mw::kExtractAllCarsButton, "f1rstex.exe",
                                 nullptr, isTheCarToolsMessage},
                      ToolButton{"TracksExtract", 1, mw::kExtractTrackButton, "f1tradv.exe",
                                 nullptr, namesTheTrackToolThatDidNothing},
                      ToolButton{"TracksExtractAll", 1, mw::kExtractAllTracksButton, "f1tradv.exe",
                                 nullptr, namesTheTrackToolThatDidNothing},
                      ToolButton{"TracksInsert", 1, mw::kInsertTrackButton, "f1tradv.exe",
                                 extractFirstCircuit, namesTheTrackToolThatDidNothing}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace gw::uitest
