// The mods in the windows: MODS... on the INFO tab opens the list of the installed mods; MAKE
// MOD... makes a mod of what the editor changed; the mod dropped on another editor's window
// (another sample installation) shows its install preview, installs only once confirmed and
// gives that installation the same bytes; a second mod over the same car is asked about in the
// preview; REMOVE puts each installation's bytes back as they were before each mod; RESTORE
// ALL of the backups window removes every mod after saying so; and a car set dropped on the
// window shows its twelve pictures before it is loaded.

#include "install/team_table.h"
#include "mods/mod_package.h"
#include "tests/ui/ui_backup_support.h"
#include "tests/ui/ui_chooser_support.h"
#include "ui/make_mod_dialog.h"
#include "ui/mod_install_preview.h"
#include "ui/mods_window.h"
#include "ui/qt_text.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDropEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <functional>
#include <map>

namespace fs = std::filesystem;
using gw::test::readBytes;
using gw::test::writeBytes;

namespace gw::uitest {
namespace {

namespace md = gw::ui::names::mods;
namespace mm = gw::ui::names::make_mod;
namespace mi = gw::ui::names::mod_install;

using Bytes = std::vector<std::byte>;
using FileBytes = std::map<std::string, Bytes>;

/// Runs `step` once a window of class W is shown (a modal one runs its own loop, in which the
/// step then runs), while it lives; ran() tells afterwards whether it did.
template <class W> class WhenShown {
  public:
    explicit WhenShown(std::function<void(W&)> step) : step_(std::move(step)) {
        timer_.setInterval(0);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                if (auto* window = qobject_cast<W*>(w); window != nullptr && window->isVisible()) {
                    timer_.stop();
                    ran_ = true;
                    step_(*window);
                    return;
                }
            }
        });
        timer_.start();
    }
    bool ran() const { return ran_; }

  private:
    std::function<void(W&)> step_;
    QTimer timer_;
    bool ran_ = false;
};

/// A file dropped from a file manager on `target`, and the events it queues handled.
void dropFile(QWidget& target, const fs::path& file) {
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(QString::fromStdString(file.string()))});
    const QPoint at(target.width() / 2, target.height() - 4);
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&target, &enter);
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&target, &drop);
    // The drop opens its window once the file manager's drop has ended.
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents();
}

/// The rows of an install preview: what, to, owner.
std::vector<std::vector<std::string>> previewRows(QTableWidget& table) {
    std::vector<std::vector<std::string>> rows;
    for (int r = 0; r < table.rowCount(); ++r) {
        std::vector<std::string> cells;
        for (int c = 0; c < table.columnCount(); ++c) {
            cells.push_back(table.item(r, c)->text().toStdString());
        }
        rows.push_back(cells);
    }
    return rows;
}

/// A second editor, on a sample installation of its own, started as the program starts it.
struct OtherEditor {
    explicit OtherEditor(const fs::path& prefix) : root(prefix) {
        const auto sample = gw::test::binDir() / "gridwerk-sample";
        const int rc = QProcess::execute(QString::fromStdString(sample.string()),
                                         {QString::fromStdString(root.string())});
        EXPECT_EQ(rc, 0);
        gw::HostConfig config;
        config.winePrefix = root;
#ifdef _WIN32
        config.windowsDir = root / "windows";
#endif
        context = std::make_unique<gw::ui::EditorContext>(config);
        context->setSettings(std::make_unique<QSettings>(
            QString::fromStdString((root / "gridwerk-settings.ini").string()),
            QSettings::IniFormat));
        splash = std::make_unique<gw::ui::SplashWindow>(*context);
        splash->load();
    }
    gw::ui::MainWindow& main() const {
        return *splash->mainWindow();
    }
    fs::path host(const std::string& gamePath) const {
        return context->paths().toHost(gamePath);
    }

    fs::path root;
    std::unique_ptr<gw::ui::EditorContext> context;
    std::unique_ptr<gw::ui::SplashWindow> splash;
};

class ModsWindowTest : public BackupUiTest {
  protected:
    fs::path paint(const std::string& name, int seed) {
        fs::create_directories(root() / "paint");
        writeBytes(root() / "paint" / name, bitmapBytes(256, 256, 8, seed));
        return root() / "paint" / name;
    }
    /// NEW CAR of a new paint for team 3, then INSERT.
    void paintCar3(int seed) {
        mainWindow().tabs(mw::kTabs).setCurrentIndex(0);
        mainWindow().list(mw::kTeamList).setCurrentRow(3);
        queueChooserFile(paint("car" + std::to_string(seed) + ".bmp", seed));
        click(mw::kNewCarButton);
        click(mw::kInsertCarButton);
    }
    /// INSERT SETTINGS of another volume for sound 7.
    void changeSound7(int volume) {
        mainWindow().tabs(mw::kTabs).setCurrentIndex(2);
        QApplication::setActiveWindow(&main());
        mainWindow().list(mw::kSoundList).setCurrentRow(7);
        mainWindow().textBox(mw::kVolumeBox).setText(QString::number(volume));
        click(mw::kInsertSettingsButton);
    }

    /// INFO, then MODS...: the Mods window of `main`, as the player opens it.
    static WindowDriver openMods(gw::ui::MainWindow& main) {
        WindowDriver(main).tabs(mw::kTabs).setCurrentIndex(4);
        WindowDriver(main).click(mw::kModsButton);
        gw::ui::ModsWindow* w = main.existingMods();
        if (w == nullptr || !w->isVisible()) {
            ADD_FAILURE() << "MODS... opened no window";
            return WindowDriver(main);
        }
        QApplication::setActiveWindow(w);
        return WindowDriver(*w);
    }

    /// MAKE MOD... in the fixture's editor: checks what it offers, fills the fields and saves
    /// the mod through the chooser as `file`.
    void makeMod(const fs::path& file, const QString& name,
                 const std::vector<std::string>& offered) {
        WindowDriver mods = openMods(main());
        WhenShown<gw::ui::MakeModDialog> dialogShown([&](gw::ui::MakeModDialog& dialog) {
            WindowDriver d(dialog);
            QListWidget& changes = d.list(mm::kChangesList);
            std::vector<std::string> shown;
            for (int r = 0; r < changes.count(); ++r) {
                shown.push_back(changes.item(r)->text().toStdString());
                EXPECT_EQ(changes.item(r)->checkState(), Qt::Checked) << r;
            }
            EXPECT_EQ(shown, offered);
            // Nothing to save before the mod has its name and author.
            EXPECT_FALSE(d.button(mm::kSaveButton).isEnabled());
            QLineEdit& nameBox = d.textBox(mm::kNameBox);
            nameBox.setText(name);
            emit nameBox.textEdited(name);
            EXPECT_FALSE(d.textBox(mm::kIdBox).text().isEmpty());
            d.textBox(mm::kAuthorBox).setText("Tester");
            d.textBox(mm::kVersionBox).setText("1.2.0");
            // The preview picture follows the first car it holds.
            EXPECT_EQ(d.dropDown(mm::kPreviewList).currentText().toStdString(), offered[0]);
            EXPECT_TRUE(d.picture(mm::kPreviewPicture).hasPicture());
            queueChooserFile(file);
            d.click(mm::kSaveButton);
        });
        mods.click(md::kMakeButton);
        EXPECT_TRUE(dialogShown.ran()) << "MAKE MOD... opened no window";
        EXPECT_TRUE(fs::exists(file)) << messages.texts().join("|").toStdString();
        mods.click(md::kCloseButton);
    }

    /// The files a mod of car 3 and sound 7 changes, as `host` maps them.
    FileBytes bytesOf(const std::function<fs::path(const std::string&)>& host) {
        const std::string car = context().state().gamePaths().CarDir;
        FileBytes files;
        for (const std::string& id :
             {archiveId(), bankId(), gw::carPicturePath(car, gw::carFileName(3))}) {
            files[id] = readBytes(host(id));
        }
        return files;
    }

    /// Drops `file` on `target`, a window or one of its controls; `check` runs in the preview it
    /// opens, which is then confirmed (INSTALL) or not (CANCEL).
    void dropMod(QWidget& target, const fs::path& file,
                 const std::function<void(WindowDriver&)>& check, bool install) {
        WhenShown<gw::ui::ModInstallPreview> shown([&](gw::ui::ModInstallPreview& preview) {
            WindowDriver p(preview);
            check(p);
            p.click(install ? mi::kInstallButton : mi::kCancelButton);
        });
        dropFile(target, file);
        EXPECT_TRUE(shown.ran()) << "the drop opened no install preview "
                                 << messages.texts().join("|").toStdString();
    }
};

TEST_F(ModsWindowTest, AModMadeHereInstallsElsewhereStacksAndComesOffAgain) {
    paintCar3(51);
    changeSound7(91);
    ASSERT_TRUE(messages.records.empty()) << messages.texts().join("|").toStdString();
    const fs::path first = root() / "mods" / "red.gwmod";
    fs::create_directories(first.parent_path());
    const std::vector<std::string> offered{"car 3 (WILLIAMS)", "sound 7 (Herbe1)"};
    makeMod(first, "Red Cars", offered);
    const FileBytes made = bytesOf([this](const std::string& id) { return host(id); });

    // The second mod: another paint of the same car, so it meets the first one there.
    paintCar3(52);
    const fs::path second = root() / "mods" / "blue";
    makeMod(second.string() + ".gwmod", "Blue Cars", offered);
    const FileBytes madeSecond = bytesOf([this](const std::string& id) { return host(id); });

    OtherEditor other(root().parent_path() / (root().filename().string() + "-other"));
    ASSERT_TRUE(other.splash->exitCode() == 0) << messages.texts().join("|").toStdString();
    // The same file in the other installation. On Windows the game's paths are the host's own,
    // so the two installations' paths differ; under Wine both are the prefix's same C: path.
    auto otherHost = [&](const std::string& id) {
        const std::string& mine = context().state().gamePaths().DataDir;
        const std::string& theirs = other.context->state().gamePaths().DataDir;
        return other.host(id.starts_with(mine) ? theirs + id.substr(mine.size()) : id);
    };
    const FileBytes fresh = bytesOf(otherHost);
    // The sound the mod changes is the one the SOUND tab shows.
    WindowDriver(other.main()).tabs(mw::kTabs).setCurrentIndex(2);
    WindowDriver(other.main()).list(mw::kSoundList).setCurrentRow(7);
    const QString volumeBefore = WindowDriver(other.main()).textBox(mw::kVolumeBox).text();
    ASSERT_NE(volumeBefore, "91");
    ASSERT_NE(fresh, made);
    messages.clear();

    // CANCEL writes nothing.
    dropMod(
        other.main(), first, [](WindowDriver&) {}, false);
    EXPECT_EQ(bytesOf(otherHost), fresh);

    dropMod(
        other.main(), first,
        [&](WindowDriver& p) {
            EXPECT_EQ(p.label(mi::kTitleLabel).text(), "Red Cars 1.2.0 by Tester");
            const auto rows = previewRows(p.get<QTableWidget>(mi::kTable));
            ASSERT_EQ(rows.size(), 2u);
            EXPECT_EQ(rows[0], (std::vector<std::string>{offered[0], "the mod's paint", "no mod"}));
            EXPECT_EQ(rows[1][0], offered[1]);
            EXPECT_TRUE(rows[1][1].starts_with("the mod's wave and settings")) << rows[1][1];
            EXPECT_EQ(rows[1][2], "no mod");
            EXPECT_TRUE(p.picture(mi::kPicture).hasPicture());
            EXPECT_FALSE(p.checkBox(mi::kReplaceBox).isVisible());
            EXPECT_TRUE(p.button(mi::kInstallButton).isEnabled());
            // Nothing is written while the preview is open.
            EXPECT_EQ(bytesOf(otherHost), fresh);
        },
        true);
    EXPECT_EQ(bytesOf(otherHost), made) << messages.texts().join("|").toStdString();
    // The tabs show what the mod put in.
    EXPECT_EQ(WindowDriver(other.main()).textBox(mw::kVolumeBox).text(), "91");

    WindowDriver mods = openMods(other.main());
    QTreeWidget& list = mods.get<QTreeWidget>(md::kList);
    ASSERT_EQ(list.topLevelItemCount(), 1);
    EXPECT_EQ(list.topLevelItem(0)->text(0), "Red Cars");
    EXPECT_EQ(list.topLevelItem(0)->text(1), "1.2.0");
    EXPECT_EQ(list.topLevelItem(0)->text(2), "Tester");
    EXPECT_EQ(list.topLevelItem(0)->text(3).toStdString(), offered[0] + ", " + offered[1]);
    mods.click(md::kCloseButton);

    // The second mod over the first, dropped on the sound list (which takes waves itself):
    // asked about in the preview, installed once allowed.
    dropMod(
        WindowDriver(other.main()).list(mw::kSoundList), second.string() + ".gwmod",
        [&](WindowDriver& p) {
            const auto rows = previewRows(p.get<QTableWidget>(mi::kTable));
            ASSERT_EQ(rows.size(), 2u);
            EXPECT_EQ(rows[0][2], "Red Cars 1.2.0");
            EXPECT_TRUE(p.label(mi::kConflictLabel).text().contains("Red Cars"));
            QCheckBox& replace = p.checkBox(mi::kReplaceBox);
            EXPECT_TRUE(replace.isVisible());
            EXPECT_FALSE(p.button(mi::kInstallButton).isEnabled());
            replace.setChecked(true);
            EXPECT_TRUE(p.button(mi::kInstallButton).isEnabled());
        },
        true);
    EXPECT_EQ(bytesOf(otherHost), madeSecond) << messages.texts().join("|").toStdString();

    // REMOVE, the upper one first: each time back to the state before that mod.
    mods = openMods(other.main());
    ASSERT_EQ(list.topLevelItemCount(), 2);
    list.setCurrentItem(list.topLevelItem(1));
    EXPECT_EQ(list.topLevelItem(1)->text(0), "Blue Cars");
    // What the lower mod owns now, and what it gets back once the upper one is removed.
    mods.window().grab().save("/tmp/modswin-modswindow.png");
    EXPECT_EQ(list.topLevelItem(0)->text(3).toStdString(),
              offered[0] + " (under Blue Cars), " + offered[1] + " (under Blue Cars)");
    mods.click(md::kRemoveButton);
    EXPECT_EQ(bytesOf(otherHost), made) << messages.texts().join("|").toStdString();
    ASSERT_EQ(list.topLevelItemCount(), 1);
    EXPECT_EQ(list.topLevelItem(0)->text(3).toStdString(), offered[0] + ", " + offered[1]);
    list.setCurrentItem(list.topLevelItem(0));
    mods.click(md::kRemoveButton);
    EXPECT_EQ(bytesOf(otherHost), fresh) << messages.texts().join("|").toStdString();
    EXPECT_EQ(WindowDriver(other.main()).textBox(mw::kVolumeBox).text(), volumeBefore);
    EXPECT_EQ(list.topLevelItemCount(), 0);
    EXPECT_FALSE(mods.button(md::kRemoveButton).isEnabled());
    mods.click(md::kCloseButton);
}

TEST_F(ModsWindowTest, InstallOpensTheChosenModAndRestoreAllTakesEveryModOffAfterSayingSo) {
    paintCar3(61);
    const FileBytes painted = bytesOf([this](const std::string& id) { return host(id); });
    const fs::path mod = root() / "mods" / "green.gwmod";
    fs::create_directories(mod.parent_path());
    makeMod(mod, "Green Cars", {"car 3 (WILLIAMS)"});
    // Back to the game as installed, then the mod in again through INSTALL... and the chooser.
    WindowDriver backups = openBackups();
    backups.click(bk::kRestoreAllButton);
    backups.click(bk::kCloseButton);
    const FileBytes original = bytesOf([this](const std::string& id) { return host(id); });
    ASSERT_NE(original, painted);
    messages.clear();

    WindowDriver mods = openMods(main());
    WhenShown<gw::ui::ModInstallPreview> shown([&](gw::ui::ModInstallPreview& preview) {
        WindowDriver p(preview);
        EXPECT_EQ(p.label(mi::kTitleLabel).text(), "Green Cars 1.2.0 by Tester");
        p.click(mi::kInstallButton);
    });
    queueChooserFile(mod);
    mods.click(md::kInstallButton);
    EXPECT_TRUE(shown.ran()) << messages.texts().join("|").toStdString();
    EXPECT_EQ(bytesOf([this](const std::string& id) { return host(id); }), painted);
    EXPECT_EQ(mods.get<QTreeWidget>(md::kList).topLevelItemCount(), 1);
    mods.click(md::kCloseButton);

    // RESTORE ALL says first that it removes the mod; No changes nothing.
    messages.clear();
    messages.answers = {false};
    backups = openBackups();
    backups.click(bk::kRestoreAllButton);
    ASSERT_EQ(messages.records.size(), 1u) << messages.texts().join("|").toStdString();
    EXPECT_TRUE(messages.records[0].question);
    EXPECT_TRUE(messages.records[0].text.contains("back as installed"));
    EXPECT_TRUE(messages.records[0].text.contains("Green Cars 1.2.0"));
    EXPECT_EQ(bytesOf([this](const std::string& id) { return host(id); }), painted);
    EXPECT_TRUE(listOf(backups).topLevelItemCount() > 0);

    messages.clear();
    backups.click(bk::kRestoreAllButton);
    EXPECT_EQ(bytesOf([this](const std::string& id) { return host(id); }), original)
        << messages.texts().join("|").toStdString();
    backups.click(bk::kCloseButton);
    mods = openMods(main());
    EXPECT_EQ(mods.get<QTreeWidget>(md::kList).topLevelItemCount(), 0);
    mods.click(md::kCloseButton);
}

TEST_F(ModsWindowTest, AFileThatIsNoModIsRefusedBeforeAnyPreviewAndWritesNothing) {
    const FileBytes before = bytesOf([this](const std::string& id) { return host(id); });
    const fs::path bad = root() / "mods" / "broken.gwmod";
    fs::create_directories(bad.parent_path());
    writeBytes(bad, bitmapBytes(16, 16, 8, 3)); // a picture named as a mod
    WhenShown<gw::ui::ModInstallPreview> shown([](gw::ui::ModInstallPreview& preview) {
        ADD_FAILURE() << "a preview of a file that is no mod";
        WindowDriver(preview).click(mi::kCancelButton);
    });
    dropFile(main(), bad);
    EXPECT_FALSE(shown.ran());
    ASSERT_EQ(messages.records.size(), 1u);
    EXPECT_TRUE(messages.records[0].text.startsWith("The mod cannot be installed; nothing was "
                                                    "changed."));
    EXPECT_TRUE(messages.records[0].text.contains("broken.gwmod"));
    EXPECT_EQ(bytesOf([this](const std::string& id) { return host(id); }), before);
    EXPECT_FALSE(kept(archiveId()).has_value()) << "an original was kept for nothing";
}

TEST_F(ModsWindowTest, ACarSetDroppedOnTheWindowShowsItsPicturesAndLoadsOnlyOnceConfirmed) {
    // A set of twelve pictures, of which car 5's is the one there now.
    Bytes set;
    for (int k = 0; k < 12; ++k) {
        Bytes picture =
            k == 5 ? readBytes(carDir() / gw::carFileName(5)) : bitmapBytes(256, 256, 8, 700 + k);
        picture.resize(66616, std::byte{0});
        set.insert(set.end(), picture.begin(), picture.end());
    }
    const fs::path file = root() / "sets" / "season.cst";
    fs::create_directories(file.parent_path());
    writeBytes(file, set);
    std::vector<Bytes> before;
    for (int k = 0; k < 12; ++k) {
        before.push_back(readBytes(carDir() / gw::carFileName(k)));
    }
    mainWindow().tabs(mw::kTabs).setCurrentIndex(0);
    mainWindow().list(mw::kTeamList).setCurrentRow(2);
    const QImage shownBefore = mainWindow().picture(mw::kCarPicture).pixmap().toImage();

    for (const bool load : {false, true}) {
        WhenShown<gw::ui::ModInstallPreview> shown([&](gw::ui::ModInstallPreview& preview) {
            WindowDriver p(preview);
            EXPECT_EQ(p.label(mi::kTitleLabel).text(), "season.cst");
            const auto rows = previewRows(p.get<QTableWidget>(mi::kTable));
            ASSERT_EQ(rows.size(), 12u);
            EXPECT_EQ(rows[3][0], "car 3 (WILLIAMS)");
            EXPECT_EQ(rows[3][1], "the set's picture");
            EXPECT_EQ(rows[5][1], "the same picture (unchanged)");
            EXPECT_TRUE(p.label(mi::kFactsLabel).text().contains("11 of the twelve"));
            // Each row shows its own picture of the set.
            QTableWidget& table = p.get<QTableWidget>(mi::kTable);
            table.selectRow(3);
            const QImage third = p.picture(mi::kPicture).pixmap().toImage();
            table.selectRow(4);
            EXPECT_NE(p.picture(mi::kPicture).pixmap().toImage(), third);
            EXPECT_EQ(p.button(mi::kInstallButton).text(), "&LOAD CARSET");
            p.click(load ? mi::kInstallButton : mi::kCancelButton);
        });
        // Dropped on the window, then on the car's picture, which takes pictures itself.
        dropFile(load ? static_cast<QWidget&>(mainWindow().picture(mw::kCarPicture))
                      : static_cast<QWidget&>(main()),
                 file);
        ASSERT_TRUE(shown.ran()) << messages.texts().join("|").toStdString();
        for (int k = 0; k < 12; ++k) {
            const Bytes now = readBytes(carDir() / gw::carFileName(k));
            if (load) {
                const auto first = set.begin() + 66616 * k;
                EXPECT_EQ(now, Bytes(first, first + 66614)) << k;
            } else {
                EXPECT_EQ(now, before[std::size_t(k)]) << k;
            }
        }
    }
    EXPECT_TRUE(messages.records.empty()) << messages.texts().join("|").toStdString();
    // The CARS tab shows the chosen car from the loaded set.
    EXPECT_NE(mainWindow().picture(mw::kCarPicture).pixmap().toImage(), shownBefore);
}

TEST_F(ModsWindowTest, TheModWindowsAreWorkedFromTheKeyboard) {
    mainWindow().tabs(mw::kTabs).setCurrentIndex(4);
    QApplication::setActiveWindow(&main());
    QTest::keyClick(&main(), Qt::Key_M, Qt::AltModifier); // MODS...
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return main().existingMods() != nullptr && main().existingMods()->isVisible(); }));
    gw::ui::ModsWindow* window = main().existingMods();
    QApplication::setActiveWindow(window);
    QTreeWidget& list = WindowDriver(*window).get<QTreeWidget>(md::kList);
    EXPECT_EQ(QApplication::focusWidget(), &list);
    EXPECT_EQ(WindowDriver(*window).accessibleName(md::kList), "Installed mods");
    // With no mod installed REMOVE is off, and Tab passes it by.
    std::vector<QString> order;
    for (int i = 0; i < 3; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        order.push_back(QApplication::focusWidget()->objectName());
    }
    EXPECT_EQ(order, (std::vector<QString>{"cmdInstallMod", "cmdMakeMod", "cmdCloseMods"}));

    // MAKE MOD... by its mnemonic; its fields in order, Escape closes it.
    std::vector<QString> fields;
    WhenShown<gw::ui::MakeModDialog> shown([&](gw::ui::MakeModDialog& dialog) {
        QApplication::setActiveWindow(&dialog);
        WindowDriver d(dialog);
        EXPECT_EQ(QApplication::focusWidget(), &d.list(mm::kChangesList));
        EXPECT_EQ(d.accessibleName(mm::kNameBox), "Name");
        for (int i = 0; i < 9; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            fields.push_back(QApplication::focusWidget()->objectName());
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    });
    // A mnemonic presses its button and lets it go a moment later, as a click does.
    QTest::keyClick(window, Qt::Key_M, Qt::AltModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return shown.ran() && !fields.empty(); }));
    EXPECT_EQ(fields, (std::vector<QString>{"txtModName", "txtModId", "txtModVersion",
                                            "txtModAuthor", "txtModDescription", "txtModLicence",
                                            "txtModUrl", "cboModPreview", "cmdMakeModCancel"}));
    QApplication::setActiveWindow(window);
    QTest::keyClick(window, Qt::Key_Escape);
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(messages.records.empty()) << messages.texts().join("|").toStdString();
}

} // namespace
} // namespace gw::uitest
