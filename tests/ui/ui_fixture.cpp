#include "tests/ui/ui_fixture.h"

#include "platform/host_paths.h"
#include "ui/chooser_lists.h"
#include "ui/file_chooser.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTimer>
#include <cstdlib>
#include <sstream>

namespace gw::uitest {

QString shownCaption(const QWidget& w) {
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

void UiTest::SetUp() {
    const auto sample = gw::test::binDir() / "gridwerk-sample";
    const int rc = QProcess::execute(QString::fromStdString(sample.string()),
                                     {QString::fromStdString(root().string())});
    ASSERT_EQ(rc, 0) << "gridwerk-sample failed for " << root();
    ::setenv("GRIDWERK_STANDIN_LOG", standinLog().c_str(), 1);
    ::unsetenv("GRIDWERK_STANDIN_FAIL");
    ::unsetenv("GRIDWERK_STANDIN_DELAY_MS");
    gw::HostConfig config;
    config.winePrefix = root();
    context_ = std::make_unique<gw::ui::EditorContext>(config);
}

void UiTest::TearDown() {
    splash_.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    context_.reset();
    ::unsetenv("GRIDWERK_STANDIN_FAIL");
    ::unsetenv("GRIDWERK_STANDIN_LOG");
}

void UiTest::start() {
    splash_ = std::make_unique<gw::ui::SplashWindow>(*context_);
    splash_->load();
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

gw::ui::MainWindow& UiTest::main() {
    return *splash_->mainWindow();
}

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
        ::unsetenv("GRIDWERK_STANDIN_FAIL");
    } else {
        ::setenv("GRIDWERK_STANDIN_FAIL", mode.c_str(), 1);
    }
}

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

gw::ui::DirListBox& ChooserDriver::folders() const {
    return get<gw::ui::DirListBox>(ch::kFolderList);
}

gw::ui::DriveListBox& ChooserDriver::drives() const {
    return get<gw::ui::DriveListBox>(ch::kDriveList);
}

void UiTest::queueChooser(ChooserStep step) {
    QTimer::singleShot(0, [this, step] {
        ASSERT_TRUE(splash_ && splash_->mainWindow()) << "the editor was not started";
        gw::ui::FileChooser* f = main().existingChooser();
        ASSERT_NE(f, nullptr) << "the chooser is not open";
        ChooserDriver driver(*f);
        try {
            step(driver);
        } catch (const gw::ui::ControlMissing& e) {
            ADD_FAILURE() << e.what();
        }
    });
}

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
        QListWidget& files = c.list(ch::kFileList);
        const auto items = files.findItems(name, Qt::MatchExactly);
        ASSERT_EQ(items.size(), 1) << "no row " << name.toStdString() << " in File1";
        files.setCurrentItem(items.front()); // the chooser takes the name and previews it
        c.click(ch::kOpenButton);
    });
}

void UiTest::queueChooserCancel() {
    queueChooser([](ChooserDriver& c) { c.click(ch::kCancelButton); });
}

void StartedUiTest::SetUp() {
    UiTest::SetUp();
    if (HasFatalFailure()) {
        return;
    }
    start();
    ASSERT_TRUE(started()) << "start-up failed: " << messages.texts().join(" | ").toStdString();
}

} // namespace gw::uitest
