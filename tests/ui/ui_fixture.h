#pragma once
// The UI tests' fixture: a fresh sample installation in a temporary folder shaped like a Wine
// prefix, a context made for that prefix, every message box recorded instead of shown, and the
// editor started the way the program starts it (splash, then the main window's start-up).
// Tests find controls by objectName through a WindowDriver of a window, click them, and drive
// the modal chooser with queued steps.

#include "tests/support/test_support.h"
#include "ui/cars_page.h"
#include "ui/chooser_lists.h"
#include "ui/control_names.h"
#include "ui/editor_context.h"
#include "ui/file_chooser.h"
#include "ui/main_window.h"
#include "ui/message_box.h"
#include "ui/picture_box.h"
#include "ui/sound_page.h"
#include "ui/splash_window.h"
#include "ui/tracks_page.h"
#include "ui/window_driver.h"

#include <QWidget>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace gw::uitest {

namespace mw = gw::ui::names::main_window;
namespace ch = gw::ui::names::chooser;
namespace sp = gw::ui::names::splash;
using gw::ui::WindowDriver;

/// One run of a stand-in tool as its log records it: working directory, then argv.
struct ToolRun {
    std::string cwd;
    std::vector<std::string> argv;
    /// The tool's file name without its folder ("f1tradv.exe").
    std::string program() const;
};

/// What a queued chooser step works with: the open chooser's controls, and the window.
struct ChooserDriver : WindowDriver {
    explicit ChooserDriver(gw::ui::FileChooser& f);
    gw::ui::FileListBox& files() const;
    gw::ui::DirListBox& folders() const;
    gw::ui::DriveListBox& drives() const;
    gw::ui::FileChooser& chooser;
};

using ChooserStep = std::function<void(ChooserDriver&)>;

/// The row of File1 showing exactly `text`, -1 when none.
int rowOf(const gw::ui::FileListBox& list, const QString& text);

/// The caption a control shows: button or label text, frame title, window caption, or the
/// tab caption of a tab's page. Empty for a control that shows none.
QString shownCaption(const QWidget& w);

class ChooserWatch;

class UiTest : public ::testing::Test {
  protected:
    UiTest();
    ~UiTest() override;

    /// Makes the sample installation and a context on it; does not start.
    void SetUp() override;
    void TearDown() override;

    /// Starts the editor as the program does: the splash window's load, which runs the main
    /// window's start-up.
    void start();
    /// The same with the early steps already taken, as the program takes them before the
    /// splash is made.
    void start(gw::ui::EarlyStartup& early);
    bool started() const;
    gw::ui::SplashWindow& splash();
    gw::ui::MainWindow& main();
    /// The context of this case's editor (made afresh for every case).
    gw::ui::EditorContext& context() { return *context_; }

    /// The controls of the main window and of the splash window.
    WindowDriver mainWindow() { return WindowDriver(main()); }
    WindowDriver splashWindow() { return WindowDriver(splash()); }
    /// The chooser's controls (the chooser is made if it does not exist).
    WindowDriver chooserWindow();

    // Places of the sample installation (host paths).
    /// The sample's Wine prefix.
    std::filesystem::path root() const { return temp_.path(); }
#ifdef _WIN32
    // gridwerk-sample on Windows writes the flat layout: DIR/windows and DIR/F1RS.
    std::filesystem::path windowsDir() const {
        return root() / "windows";
    }
    std::filesystem::path gameDir() const {
        return root() / "F1RS";
    }
#else
    std::filesystem::path windowsDir() const {
        return root() / "drive_c" / "windows";
    }
    std::filesystem::path gameDir() const {
        return root() / "drive_c" / "Program Files" / "F1RS";
    }
#endif
    /// The game folder as the sample's Ubi.ini names it, with its closing backslash: the text
    /// the editor's paths of the game begin with ("C:\\Program Files\\F1RS\\" in a prefix).
    std::string gameText() const;
    std::filesystem::path carDir() const {
        return gameDir() / "f1datab" / "voitures";
    }
    std::filesystem::path circuitsDir() const {
        return gameDir() / "f1datab" / "Circuits";
    }
    std::filesystem::path ressonDir() const {
        return gameDir() / "f1datab" / "resson";
    }
    std::filesystem::path soundIni() const {
        return gameDir() / "cpa" / "dll" / "Snd_cpa.ini";
    }
    std::filesystem::path standinLog() const {
        return root() / "standin.log";
    }
    /// This case's data folder (XDG_DATA_HOME while it runs), which holds the backups of the
    /// originals its actions change, apart from every other case's.
    std::filesystem::path dataHome() const {
        return dataHome_.path();
    }

    /// The stand-in tools' runs so far, in order.
    std::vector<ToolRun> toolRuns() const;
    /// GRIDWERK_STANDIN_FAIL for the following runs ("" clears it).
    void setStandinFail(const std::string& mode);

    /// Clicks a button of the main window (the test fails when it is missing or disabled).
    void click(gw::ui::ControlName name);

    /// Queues `step` to run once the chooser is shown by the next click. A chooser left open
    /// after the last queued step (say, by a message box that refused the choice), or shown
    /// with no step queued, fails the test at once with the boxes' texts and is cancelled.
    void queueChooser(ChooserStep step);
    /// Queues a chooser opening that goes to the file's folder, types its name and presses
    /// cmd1 (OPEN or SAVE, whatever the mode).
    void queueChooserFile(const std::filesystem::path& file);
    /// Queues a chooser opening that goes to `dir`, clicks the File1 row of `name` (so the
    /// chooser takes the name and previews it), waits for the conversion panel's preview
    /// where it is shown, and presses cmd1.
    void queueChooserRow(const std::filesystem::path& dir, const QString& name);
    /// Queues a press of the chooser's CANCEL.
    void queueChooserCancel();
    /// Queues a step for the chooser as a refusal leaves it: still open, `name` in its name
    /// box and selected, for the player to correct; then CANCEL.
    void queueChooserKeptOpen(const QString& name);

    gw::ui::MessageRecorder messages;

  private:
    QString boxesSince(std::size_t first) const;

    gw::test::TempDir temp_{"gw-ui"};
    gw::test::TempDir dataHome_{"gw-ui-data"};
    std::optional<std::string> oldDataHome_;
    int pendingSteps_ = 0;
    std::unique_ptr<ChooserWatch> chooserWatch_;
    std::unique_ptr<gw::ui::EditorContext> context_;
    std::unique_ptr<gw::ui::SplashWindow> splash_;
};

/// A UiTest whose editor has started in SetUp (the test fails when start-up failed).
class StartedUiTest : public UiTest {
  protected:
    void SetUp() override;
};

} // namespace gw::uitest
