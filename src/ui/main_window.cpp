#include "ui/main_window.h"

#include "cars/car_tool_steps.h"
#include "platform/failure.h"
#include "state/game_paths.h"
#include "tools/tool_command.h"
#include "ui/backups_window.h"
#include "ui/car_set_preview.h"
#include "ui/cars_page.h"
#include "ui/control_caption.h"
#include "ui/control_factory.h"
#include "ui/design_font.h"
#include "ui/early_startup.h"
#include "ui/editor_context.h"
#include "ui/failure_text.h"
#include "ui/file_chooser.h"
#include "ui/file_drop.h"
#include "ui/help_page.h"
#include "ui/idle_step.h"
#include "ui/info_page.h"
#include "ui/install_drop.h"
#include "ui/language.h"
#include "ui/message_box.h"
#include "ui/mod_actions.h"
#include "ui/mods_window.h"
#include "ui/page_tabs_accessible.h"
#include "ui/qt_text.h"
#include "ui/sound_options_box.h"
#include "ui/sound_page.h"
#include "ui/tracks_page.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>

namespace gw::ui {

namespace {

namespace mw = names::main_window;

// The design's 5865 twips high, and the SOUND tab's waveform strip below its controls.
constexpr TwipsRect kWindowSize{0, 0, 9075, 7350};

const char* const kStartupMessage = QT_TRANSLATE_NOOP(
    "MainWindow",
    "An error has occured. Its likely that you havent extracted the required files into the "
    "f1datab/voitures/ directory. Make sure you have extracted the contents of  'f1rstex.zip'  "
    "into the mentioned directory");

} // namespace

MainWindow::MainWindow(EditorContext& context, QWidget* parent) : QWidget(parent), ctx_(context) {
    named(this, mw::kWindow);
    setWindowTitle(captionOf(mw::kWindow));
    // Fixed single border with a minimise button only.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    QFont font = designFont("Verdana");
    font.setPointSizeF(6.75);
    setFont(font);
    setFixedSize(tw(kWindowSize.width), tw(kWindowSize.height));

    auto* tabs = named(new QTabWidget(this), mw::kTabs);
    tabs->setAccessibleName(
        followText(tabs, "MainWindow", QT_TRANSLATE_NOOP("MainWindow", "Tabs")));
    tabs->setGeometry(0, 0, width(), height());
    tabs->setUsesScrollButtons(false);
    tellPageTabs(tabs->tabBar()); // before a tab is added, which asks for its interface
    const ChooserAccess chooserAccess = [this]() -> FileChooser& { return chooser(); };
    // Each page is built inside the tabs, so that it has the window's font from the start.
    cars_ = new CarsPage(ctx_, chooserAccess, tabs);
    tabs->addTab(cars_, captionOf(mw::kCarsTab));
    tracks_ = new TracksPage(
        ctx_, chooserAccess, [this] { return cars_->paletteChoice(); }, cars_->focusHolder(), tabs);
    tabs->addTab(tracks_, captionOf(mw::kTracksTab));
    sound_ = new SoundPage(ctx_, chooserAccess, cars_->focusHolder(), tabs);
    tabs->addTab(sound_, captionOf(mw::kSoundTab));
    tabs->addTab(new HelpPage(tabs), captionOf(mw::kHelpTab));
    auto* info = info_ = new InfoPage(tabs);
    tabs->addTab(info, captionOf(mw::kInfoTab));
    connect(info, &InfoPage::backupsRequested, this, [this] { openBackups(); });
    connect(info, &InfoPage::languageChosen, this, [this](const QString& code) {
        if (setLanguage(code) && ctx_.settings() != nullptr) {
            saveLanguage(*ctx_.settings(), code);
        }
    });
    tabs_ = tabs;
    nameTabs();
    connect(info, &InfoPage::modsRequested, this, [this] { openMods(); });
    // A mod or a car set is taken wherever it is dropped on the window; another file dropped
    // where no control takes it is refused, saying what the window takes.
    new InstallDrop(this, [this](const std::filesystem::path& file) { installDropped(file); });
    new FileDrop(this, kInstallablePattern, tr("mods (.gwmod) or car sets (.cst)"),
                 [this](const std::filesystem::path& file) { installDropped(file); });
    tabs->setCurrentIndex(4); // opens on INFO
    // The chooser's first opening then only reads its folder and shows it; built before the
    // window is painted it would slow the start-up down.
    runWhenIdleAfterPaint(*this, [this] { prepareChooser(); });

    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect r = screen->availableGeometry();
        move(r.center() - QPoint(width() / 2, height() / 2));
    }
}

MainWindow::~MainWindow() = default;

void MainWindow::nameTabs() {
    // The captions' blanks space the tabs as the design draws them; a listener hears "CARS".
    const names::Control* captions[] = {&mw::kCarsTab, &mw::kTracksTab, &mw::kSoundTab,
                                        &mw::kHelpTab, &mw::kInfoTab};
    for (int i = 0; i < tabs_->count() && i < int(std::size(captions)); ++i) {
        tabs_->setTabText(i, captionOf(*captions[i]));
        tabs_->tabBar()->setAccessibleTabName(i, tabs_->tabText(i).trimmed());
    }
}

void MainWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange && tabs_ != nullptr) {
        nameTabs();
        info_->showLanguage(currentLanguage());
        if (preparedChooser_) {
            // Built in the language left: built again in the new one.
            preparedChooser_->deleteLater();
            preparedChooser_.clear();
            runWhenIdle(*this, [this] { prepareChooser(); });
        }
    }
    QWidget::changeEvent(event);
}

FileChooser& MainWindow::chooser() {
    if (!chooser_ || chooser_->discarded()) {
        prepareChooser();
        chooser_ = preparedChooser_.data();
        preparedChooser_.clear();
    }
    return *chooser_;
}

void MainWindow::prepareChooser() {
    if ((chooser_ && !chooser_->discarded()) || preparedChooser_) {
        return;
    }
    // Every OPEN leaves the team list on the row the last car chooser remembered.
    preparedChooser_ = new FileChooser(
        this, ctx_, [this] { cars_->selectTeamRow(ctx_.state().selection().ChooserTeamIndex); });
}

BackupsWindow& MainWindow::openBackups() {
    if (!backups_) {
        backups_ = new BackupsWindow(ctx_, this);
        connect(backups_, &BackupsWindow::gameFilesRestored, this,
                &MainWindow::showWhatTheGameHolds);
    } else {
        backups_->refresh();
    }
    backups_->show();
    backups_->raise();
    backups_->activateWindow();
    return *backups_;
}

// Only what was put back is read again, so that a choice not yet inserted elsewhere in the
// tabs (a sound's settings, the sound options) stays as the player left it.
void MainWindow::showWhatTheGameHolds(const gw::RestoreResult& restored) {
    const gw::EditorState& st = ctx_.state();
    if (restored.carsExtracted) {
        try {
            cars_->selectTeamRow(st.selection().TeamIndex);
        } catch (const gw::Failure& f) {
            showMessage(backups_ ? static_cast<QWidget*>(backups_.data()) : this,
                        BackupsWindow::tr("The car pictures were extracted from the restored "
                                          "archive, but the selected car cannot be shown.") +
                            "\n\n" + failureReport(f));
        }
    }
    if (!restored.circuitsExtracted.empty() && st.selection().CircuitNumber >= 1) {
        tracks_->selectCircuitRow(st.selection().CircuitNumber - 1);
    }
    if (restored.bank || !restored.waveRows.empty()) {
        sound_->readSoundRecord();
    }
    if (restored.soundOptions) {
        cars_->soundOptions().readSoundOptions();
    }
}

BackupsWindow* MainWindow::existingBackups() {
    return backups_.data();
}

ModsWindow& MainWindow::openMods() {
    if (!mods_) {
        mods_ = new ModsWindow(ctx_, *this);
    } else {
        mods_->refresh();
    }
    mods_->show();
    mods_->raise();
    mods_->activateWindow();
    return *mods_;
}

ModsWindow* MainWindow::existingMods() const {
    return mods_.data();
}

void MainWindow::installDropped(const std::filesystem::path& file) {
    if (QString::fromStdWString(file.extension().wstring()).toLower() == ".cst") {
        installCarSet(*this, ctx_, file);
    } else {
        installMod(*this, ctx_, file);
        if (mods_) {
            mods_->refresh();
        }
    }
}

FileChooser* MainWindow::existingChooser() {
    if (chooser_ && !chooser_->discarded()) {
        return chooser_.data();
    }
    return nullptr;
}

// ---------------------------------------------------------------- start-up

void MainWindow::load() {
    EarlyStartup early(ctx_);
    early.repairAndStart();
    load(early);
}

void MainWindow::load(EarlyStartup& early) {
    startedOk_ = false;
    // The steps as the header names them.
    try {
        early.rethrowLocationFailure(); // find the game (with the repairs, before this window)
        showInstallation();
        sound_->player().prepare(); // prepare the player
        tracks_->setScrollBounds(); // scroll bounds
        fillStartupLists();         // fill the lists
    } catch (const gw::Failure& f) {
        reportStartupFailure(f, false);
        return; // an extraction started is waited for by `early`
    }
    cars_->soundOptions().readSoundOptions(); // reports its own failures and carries on
    try {
        early.extraction()->finish(nullptr); // extract the cars
        cars_->selectTeamRow(0);             // first selection
        tracks_->selectCircuitRow(0);
    } catch (const gw::Failure& f) {
        reportStartupFailure(f, true);
        return;
    }
    startedOk_ = true;
    show(); // show
    if (splash_) {
        splash_->close();
    }
}

void MainWindow::showInstallation() {
    const gw::HostConfig& config = ctx_.paths().config();
    if (!config.winePrefix) {
        return; // the system's own Windows: no prefix to name
    }
    QStringList words;
    for (const std::string& w : ctx_.paths().toolLauncherWords()) {
        words << qs(w);
    }
    info_->showInstallation(qsPath(*config.winePrefix), words.join(' '));
}

void MainWindow::reportStartupFailure(const gw::Failure& f, bool caught) {
    if (caught) {
        showMessage(nullptr, tr(kStartupMessage) + QString::number(f.number()));
    } else {
        showMessage(nullptr, failureReport(f), "Gridwerk", MsgIcon::Critical);
    }
}

void MainWindow::fillStartupLists() {
    cars_->fillTeamList();
    tracks_->fillCircuitList();
    sound_->fillLists(); // the sounds, then the settings panel's lists
    cars_->fillInsertOptions();
    cars_->soundOptions().fill();
}

// ---------------------------------------------------------------- the end

void MainWindow::closeEvent(QCloseEvent* event) {
    if (FileChooser* f = existingChooser()) {
        f->close();
    }
    if (backups_) {
        backups_->close();
    }
    if (mods_) {
        mods_->close();
    }
    if (splash_) {
        splash_->close();
    }
    QCoreApplication::quit();
    event->accept();
}

} // namespace gw::ui
