/*
 * Gives every editor UI test its own sample installation, environment and settings, starts the
 * editor on them, and drives its modal chooser without a user. SetUp writes the installation and
 * makes the context; start then builds the splash window, through which the main window is
 * reached. A click that opens the chooser blocks in its event loop, so steps are queued beforehand
 * and run from timers inside that loop. The step counter is shared by queueChooser and an
 * application-wide event filter, which together turn a chooser nobody would close into a failure.
 * TearDown undoes all this in dependency order.
 */
#include "tests/ui/ui_fixture.h"

#include "platform/failure.h"
#include "platform/host_paths.h"
#include "sample_installation.h"
#include "ui/chooser_lists.h"
#include "ui/conversion_preview.h"
#include "ui/file_chooser.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTimer>
#include <cstdlib>
#include <sstream>

namespace gw::uitest {

namespace {
// The variable that names the folder of the player's data (backups) on this system.
#ifdef _WIN32
constexpr const char* kDataVariable = "LOCALAPPDATA";
#else
constexpr const char* kDataVariable = "XDG_DATA_HOME";
#endif
} // namespace

QString shownCaption(const QWidget& w) {
    // Tested first, so a label or button shown as its own window reports its window title, not its
    // text.
    if (w.isWindow()) {
        return w.windowTitle();
    }
    if (auto* b = qobject_cast<const QAbstractButton*>(&w)) {
        return b->text();
    }
    if (auto* l = qobject_cast<const QLabel*>(&w)) {
        return l->text();
    }
    if (auto* g = qobject_cast<const QGroupBox*>(&w)) {
        return g->title();
    }
    // QTabWidget keeps its pages in an inner QStackedWidget, so the tab widget is the page's
    // grandparent. A page of a plain stacked widget falls through to the empty result.
    if (qobject_cast<const QStackedWidget*>(w.parentWidget()) != nullptr) {
        if (auto* tabs = qobject_cast<const QTabWidget*>(w.parentWidget()->parentWidget())) {
            return tabs->tabText(tabs->indexOf(const_cast<QWidget*>(&w)));
        }
    }
    return {};
}

std::string ToolRun::program() const {
    if (argv.empty()) {
        return {};
    }
    return std::filesystem::path(argv.front()).filename().string();
}

// Sees every chooser that is shown. One shown with no step queued for it would wait for a
// user who never comes: the test fails at once and the chooser is cancelled.
class ChooserWatch : public QObject {
  public:
    // Holds a reference to the fixture's counter, not a copy, so steps queued later are seen; the
    // counter must outlive this object.
    explicit ChooserWatch(const int& pendingSteps, std::function<QString()> boxes)
        : pendingSteps_(pendingSteps), boxes_(std::move(boxes)) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The Show event arrives before a queued step's timer runs, so a step meant for this
        // opening is still counted here.
        if (event->type() == QEvent::Show && pendingSteps_ == 0) {
            if (auto* chooser = qobject_cast<gw::ui::FileChooser*>(watched)) {
                QPointer<gw::ui::FileChooser> open(chooser);
                // Put off until the event loop runs again, so the show completes before CANCEL is
                // clicked. With the chooser as context object, the call is dropped if the chooser
                // is destroyed first.
                QTimer::singleShot(0, chooser, [this, open] {
                    ADD_FAILURE() << "the chooser opened with no step queued for it"
                                  << boxes_().toStdString();
                    if (open && open->isVisible()) {
                        WindowDriver(*open).button(ch::kCancelButton).click();
                    }
                });
            }
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    const int& pendingSteps_;
    std::function<QString()> boxes_;
};

void UiTest::SetUp() {
    // Written here rather than by the sample program: under Wine every program start is a
    // chance for a loaded server to give up on it or hang, and these tests start enough.
    gw::sample::SampleOptions sample;
#ifdef _WIN32
    gw::sample::useToolsAndCacheOf(gw::test::binDir() / "gridwerk-sample.exe", sample);
#else
    gw::sample::useToolsAndCacheOf(gw::test::binDir() / "gridwerk-sample", sample);
#endif
    try {
        gw::sample::writeSampleInstallation(root(), sample);
    } catch (const gw::Failure& f) {
        FAIL() << "the sample installation could not be written in " << root() << ": "
               << gw::errorReport(f);
    }
    gw::test::setEnv("GRIDWERK_STANDIN_LOG", standinLog().string());
    gw::test::setEnv("GRIDWERK_STANDIN_FAIL", std::nullopt);
    gw::test::setEnv("GRIDWERK_STANDIN_DELAY_MS", std::nullopt);
    // Kept as an optional so that TearDown can tell a variable that was unset from one with a
    // value.
    if (const char* old = std::getenv(kDataVariable)) {
        oldDataHome_ = old;
    }
    gw::test::setEnv(kDataVariable, dataHome().string());
    gw::HostConfig config;
    config.winePrefix = root();
#ifdef _WIN32
    // Windows reads the game's paths as they are; the sample's Ubi.ini names its game folder.
    config.windowsDir = windowsDir();
#endif
    context_ = std::make_unique<gw::ui::EditorContext>(config);
    // What the windows remember goes to this case's folder, never to the user's settings.
    context_->setSettings(std::make_unique<QSettings>(
        QString::fromStdString((root() / "gridwerk-settings.ini").string()), QSettings::IniFormat));
    chooserWatch_ = std::make_unique<ChooserWatch>(pendingSteps_, [this] { return boxesSince(0); });
    // Installed on the application because the chooser may not exist yet; a filter there sees the
    // events of widgets made later too.
    QCoreApplication::instance()->installEventFilter(chooserWatch_.get());
}

void UiTest::TearDown() {
    chooserWatch_.reset(); // a deleted filter leaves the application's list by itself
    splash_.reset();
    // Runs pending deleteLater calls now, while the context that the windows were built on still
    // exists.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    context_.reset();
    gw::test::setEnv("GRIDWERK_STANDIN_FAIL", std::nullopt);
    gw::test::setEnv("GRIDWERK_STANDIN_LOG", std::nullopt);
    if (oldDataHome_) {
        gw::test::setEnv(kDataVariable, *oldDataHome_);
    } else {
        gw::test::setEnv(kDataVariable, std::nullopt);
    }
}

void UiTest::start() {
    splash_ = std::make_unique<gw::ui::SplashWindow>(*context_);
    splash_->load();
}

void UiTest::start(gw::ui::EarlyStartup& early) {
    splash_ = std::make_unique<gw::ui::SplashWindow>(*context_);
    splash_->load(early);
}

bool UiTest::started() const {
    return splash_ && splash_->exitCode() == 0;
}

gw::ui::SplashWindow& UiTest::splash() {
    return *splash_;
}

WindowDriver UiTest::chooserWindow() {
    return WindowDriver(main().chooser());
}

// Valid only once start has made the main window; queued steps check that pointer before they call
// this.
gw::ui::MainWindow& UiTest::main() {
    return *splash_->mainWindow();
}

std::string UiTest::gameText() const {
    return gw::sample::sampleLocations(root(), gw::sample::SampleOptions{}).gameDirText;
}

// Parses one run per line, tab-separated: "/w", "a.exe" and "x" give cwd "/w" and argv {"a.exe",
// "x"}. No log yet means no runs.
std::vector<ToolRun> UiTest::toolRuns() const {
    std::vector<ToolRun> runs;
    if (!std::filesystem::exists(standinLog())) {
        return runs;
    }
    std::istringstream in(gw::test::readText(standinLog()));
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        if (line.empty()) {
            continue;
        }
        ToolRun run;
        std::size_t start = 0;
        bool first = true;
        while (true) {
            const std::size_t tab = line.find('\t', start);
            // Without a further tab the count is npos, so substr takes the rest of the line. A
            // trailing tab therefore yields a last, empty argument.
            std::string field = line.substr(start, tab == std::string::npos ? tab : tab - start);
            if (first) {
                run.cwd = field;
                first = false;
            } else {
                run.argv.push_back(field);
            }
            if (tab == std::string::npos) {
                break;
            }
            start = tab + 1;
        }
        runs.push_back(run);
    }
    return runs;
}

void UiTest::setStandinFail(const std::string& mode) {
    if (mode.empty()) {
        gw::test::setEnv("GRIDWERK_STANDIN_FAIL", std::nullopt);
    } else {
        gw::test::setEnv("GRIDWERK_STANDIN_FAIL", mode);
    }
}

// The failure raised here ends only this function; the calling test goes on unless it checks for
// it.
void UiTest::click(gw::ui::ControlName name) {
    try {
        mainWindow().click(name);
    } catch (const gw::ui::ControlMissing& e) {
        FAIL() << e.what();
    }
}

ChooserDriver::ChooserDriver(gw::ui::FileChooser& f) : WindowDriver(f), chooser(f) {}

gw::ui::FileListBox& ChooserDriver::files() const {
    return get<gw::ui::FileListBox>(ch::kFileList);
}

// With duplicate texts the first row wins.
int rowOf(const gw::ui::FileListBox& list, const QString& text) {
    for (int i = 0; i < list.count(); ++i)
        if (list.text(i) == text)
            return i;
    return -1;
}

gw::ui::DirListBox& ChooserDriver::folders() const {
    return get<gw::ui::DirListBox>(ch::kFolderList);
}

gw::ui::DriveListBox& ChooserDriver::drives() const {
    return get<gw::ui::DriveListBox>(ch::kDriveList);
}

// Defined here, where ChooserWatch is complete: the header only declares it, and unique_ptr needs
// the full type to delete it.
UiTest::UiTest() = default;
UiTest::~UiTest() = default;

// Takes an index into the records: with three boxes recorded, 2 gives only the third and 3 gives
// an empty text.
QString UiTest::boxesSince(std::size_t first) const {
    QString text;
    for (std::size_t i = first; i < messages.records.size(); ++i) {
        text += "\n  message box: \"" + messages.records[i].text + "\"";
    }
    return text;
}

void UiTest::queueChooser(ChooserStep step) {
    // Raised at once, not in the timer, so the watch already counts this step when the next click
    // shows the chooser.
    ++pendingSteps_;
    QTimer::singleShot(0, [this, step] {
        // Lowered before anything can return early, and before the step runs, so the check at the
        // end counts only later steps.
        --pendingSteps_;
        ASSERT_TRUE(splash_ && splash_->mainWindow()) << "the editor was not started";
        QPointer<gw::ui::FileChooser> f = main().existingChooser();
        ASSERT_TRUE(f && f->isVisible()) << "the chooser is not open for this step";
        const std::size_t firstBox = messages.records.size();
        ChooserDriver driver(*f);
        try {
            // An exception must not pass through Qt's event loop. Caught here, it becomes a
            // failure and the check below still closes the chooser.
            step(driver);
        } catch (const gw::ui::ControlMissing& e) {
            ADD_FAILURE() << e.what();
        }
        // Left open with no step to come, the chooser would wait for a user who never comes
        // (a box refused the choice, or the step stopped at a failed assertion): the test
        // fails now, with the boxes the step met, and the chooser is cancelled.
        if (f && f->isVisible() && pendingSteps_ == 0) {
            ADD_FAILURE() << "the chooser stayed open after the last queued step"
                          << boxesSince(firstBox).toStdString();
            driver.button(ch::kCancelButton).click();
        }
    });
}

// Needs no row for the file in the list, since the name is typed: "/d/x.wav" goes to folder "/d"
// and types "x.wav".
void UiTest::queueChooserFile(const std::filesystem::path& file) {
    queueChooser([file](ChooserDriver& c) {
        c.folders().setPath(file.parent_path());
        c.textBox(ch::kFileNameBox).setText(QString::fromStdString(file.filename().string()));
        c.click(ch::kOpenButton);
    });
}

void UiTest::queueChooserRow(const std::filesystem::path& dir, const QString& name) {
    queueChooser([dir, name](ChooserDriver& c) {
        c.folders().setPath(dir);
        gw::ui::FileListBox& files = c.files();
        const int row = rowOf(files, name);
        // A failed assertion leaves only this step; queueChooser then cancels the chooser if no
        // other step waits.
        ASSERT_GE(row, 0) << "no row " << name.toStdString() << " in File1";
        files.setCurrentRow(row); // the chooser takes the name and previews it
        // The user looks at the conversion's preview before pressing OPEN.
        auto& conversion = c.get<gw::ui::ConversionPreview>(ch::kConvertFrame);
        if (conversion.isVisible())
            conversion.waitForPreview();
        c.click(ch::kOpenButton);
    });
}

void UiTest::queueChooserCancel() {
    queueChooser([](ChooserDriver& c) { c.click(ch::kCancelButton); });
}

// Queue this after the step whose choice is refused: that step then ends with one still pending,
// so the chooser is not cancelled before this one looks at it. The checks are non-fatal, so CANCEL
// is always reached.
void UiTest::queueChooserKeptOpen(const QString& name) {
    queueChooser([name](ChooserDriver& c) {
        const QLineEdit& box = c.textBox(ch::kFileNameBox);
        EXPECT_EQ(box.text(), name);
        EXPECT_EQ(box.selectedText(), name) << "the refused name is not selected";
        EXPECT_EQ(c.chooser.focusWidget(), &box);
        c.click(ch::kCancelButton);
    });
}

void StartedUiTest::SetUp() {
    UiTest::SetUp();
    // A fatal failure in the base SetUp returns only from there, perhaps before the context
    // exists, and start dereferences it.
    if (HasFatalFailure()) {
        return;
    }
    start();
    ASSERT_TRUE(started()) << "start-up failed: " << messages.texts().join(" | ").toStdString();
}

} // namespace gw::uitest
