// The start of the editor when nothing names the game's prefix, under a home folder of the
// test's own: the window that lists several installations, the folder dialog when none is
// found, and the choice kept for the next start in settings of the test's own.

#include "tests/support/test_support.h"
#include "ui/control_names.h"
#include "ui/installation_list_window.h"
#include "ui/message_box.h"
#include "ui/qt_text.h"
#include "ui/window_driver.h"
#include "ui/world_choice.h"

#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <deque>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace gw::uitest {
namespace {

namespace fs = std::filesystem;
namespace in = gw::ui::names::installations;
using gw::ui::WindowDriver;

// Answers the modal windows of a start in turn, each by the objectName it is expected to
// have. A window that comes unexpected, or the wrong one, fails the test and is closed, so
// that a fault never leaves the test waiting for a user.
class ModalSteps {
  public:
    using Step = std::function<void(QWidget&)>;

    ModalSteps() {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] { look(); });
        timer_.start();
    }
    ~ModalSteps() {
        for (const auto& s : steps_) {
            ADD_FAILURE() << "the window " << s.name << " never came";
        }
    }

    void then(const char* objectName, Step step) { steps_.push_back({objectName, step}); }
    std::size_t left() const { return steps_.size(); }
    /// The objectNames of the windows answered, in order.
    std::vector<std::string> seen;

  private:
    struct Expected {
        std::string name;
        Step step;
    };

    void look() {
        QWidget* w = QApplication::activeModalWidget();
        if (w == nullptr || !w->isVisible() || w == done_.data()) {
            return;
        }
        done_ = w;
        const std::string name = gw::ui::ss(w->objectName());
        seen.push_back(name);
        if (steps_.empty() || steps_.front().name != name) {
            ADD_FAILURE() << "unexpected window " << name << " (" << gw::ui::ss(w->windowTitle())
                          << ")";
            if (auto* d = qobject_cast<QDialog*>(w)) {
                d->reject();
            }
            return;
        }
        const Step step = steps_.front().step;
        steps_.pop_front();
        try {
            step(*w);
        } catch (const gw::ui::ControlMissing& e) {
            ADD_FAILURE() << e.what();
        }
        // A step that forgot to close its window must not leave the start waiting.
        if (auto* d = qobject_cast<QDialog*>(w); d != nullptr && d->isVisible()) {
            ADD_FAILURE() << name << " was left open by its step";
            d->reject();
        }
    }

    QTimer timer_;
    std::deque<Expected> steps_;
    QPointer<QWidget> done_;
};

QTreeWidget& rows(QWidget& window) {
    return WindowDriver(window).get<QTreeWidget>(in::kList);
}

// The folder dialog's answer: this folder, as if the player went there and pressed Choose.
ModalSteps::Step chooseFolder(const fs::path& folder) {
    return [folder](QWidget& w) {
        auto& dialog = dynamic_cast<QFileDialog&>(w);
        EXPECT_EQ(dialog.fileMode(), QFileDialog::Directory);
        dialog.setDirectory(gw::ui::qs(folder.string()));
        static_cast<QDialog&>(dialog).accept(); // as its Choose button does
    };
}

class WorldChoiceTest : public ::testing::Test {
  protected:
    fs::path home() const { return temp.path() / "home"; }
    fs::path wine() const { return home() / ".wine"; }
    fs::path lutris() const { return home() / "Games" / "f1rs"; }
    fs::path bottles() const { return home() / ".local/share/bottles/bottles/Racing"; }
    /// A prefix in no launcher's place: only the folder dialog leads to it.
    fs::path ownPrefix() const { return temp.path() / "wine prefixes" / "f1rs"; }
    fs::path settingsFile() const { return temp.path() / "config" / "Gridwerk.conf"; }

    void makeSeveral() {
        gw::test::writeGamePrefix(wine());
        gw::test::writeGamePrefix(lutris(), "C:\\Games\\F1RS\\");
        gw::test::writeGamePrefix(bottles(), "C:\\Program Files (x86)\\F1RS\\");
    }

    gw::Environment env() const { return gw::Environment::of({{"HOME", home().string()}}); }

    /// One start of the editor with these options: the world as the program settles it, then
    /// the choice, with the settings of this test (read afresh, as a new run reads them).
    gw::ui::WorldChoice start(bool askAgain = false, gw::WorldOptions given = {}) {
        const gw::Environment e = env();
        gw::World world = gw::resolveWorld(given, e);
        QSettings settings(gw::ui::qs(settingsFile().string()), QSettings::IniFormat);
        return gw::ui::chooseWorld(given, e, std::move(world), settings, askAgain);
    }

    QString kept() const {
        const QSettings settings(gw::ui::qs(settingsFile().string()), QSettings::IniFormat);
        return settings.value(gw::ui::kChosenPrefixKey).toString();
    }
    void keep(const fs::path& prefix) {
        QSettings settings(gw::ui::qs(settingsFile().string()), QSettings::IniFormat);
        settings.setValue(gw::ui::kChosenPrefixKey, gw::ui::qs(prefix.string()));
    }

    static fs::path prefixOf(const gw::ui::WorldChoice& c) {
        if (!c.world || !c.world->config.winePrefix) {
            return {};
        }
        return *c.world->config.winePrefix;
    }

    void SetUp() override { fs::create_directories(home()); }

    gw::test::TempDir temp{"gw-choice"};
    gw::ui::MessageRecorder messages;
    ModalSteps steps;
};

TEST_F(WorldChoiceTest, SeveralAreListedToChooseFromTheKeyboardAndTheChoiceIsKept) {
    makeSeveral();
    steps.then(in::kWindow.objectName.data(), [this](QWidget& w) {
        const WindowDriver d(w);
        EXPECT_EQ(w.windowTitle(), "Gridwerk - Choose the installation");
        QTreeWidget& list = rows(w);
        ASSERT_EQ(list.topLevelItemCount(), 3);
        // Launcher, the prefix as a folder of this computer, the game folder as Ubi.ini has it.
        const QStringList expected[] = {
            {"Wine", gw::ui::qs(wine().string()), "C:\\Program Files\\F1RS\\"},
            {"Lutris", gw::ui::qs(lutris().string()), "C:\\Games\\F1RS\\"},
            {"Bottles", gw::ui::qs(bottles().string()), "C:\\Program Files (x86)\\F1RS\\"}};
        for (int r = 0; r < 3; ++r) {
            const QTreeWidgetItem* item = list.topLevelItem(r);
            EXPECT_EQ((QStringList{item->text(0), item->text(1), item->text(2)}), expected[r]);
        }
        EXPECT_EQ(list.currentItem(), list.topLevelItem(0));
        EXPECT_EQ(d.accessibleName(in::kList), "Installations found");
        EXPECT_EQ(d.accessibleName(in::kOpenButton), "Open");
        EXPECT_TRUE(d.button(in::kOpenButton).isDefault());
        EXPECT_FALSE(d.label(in::kChosenBeforeLabel).isVisibleTo(&w));
        // Down twice, then Enter: the third row opens.
        QTest::keyClick(&list, Qt::Key_Down);
        QTest::keyClick(&list, Qt::Key_Down);
        QTest::keyClick(&list, Qt::Key_Return);
    });
    const gw::ui::WorldChoice first = start();
    EXPECT_EQ(steps.left(), 0u);
    ASSERT_TRUE(first.world.has_value());
    EXPECT_EQ(first.world->source, gw::WorldSource::Prefix);
    EXPECT_EQ(prefixOf(first), bottles());
    EXPECT_EQ(kept(), gw::ui::qs(bottles().string()));
    EXPECT_TRUE(messages.records.empty()) << messages.texts().join("|").toStdString();

    // The next start opens the same installation without a window.
    const gw::ui::WorldChoice second = start();
    EXPECT_EQ(prefixOf(second), bottles());
    EXPECT_EQ(steps.seen.size(), 1u);
}

// --choose-prefix: the list comes with the remembered installation chosen, not the first.
TEST_F(WorldChoiceTest, AskedAgainTheRememberedRowIsTheChosenOne) {
    makeSeveral();
    keep(lutris());
    steps.then(in::kWindow.objectName.data(), [this](QWidget& w) {
        QTreeWidget& list = rows(w);
        ASSERT_EQ(list.topLevelItemCount(), 3);
        ASSERT_EQ(list.selectedItems().size(), 1);
        EXPECT_EQ(list.selectedItems().front()->text(1), gw::ui::qs(lutris().string()));
        EXPECT_EQ(list.currentItem(), list.topLevelItem(1));
        QTest::keyClick(&list, Qt::Key_Return);
    });
    const gw::ui::WorldChoice c = start(true);
    EXPECT_EQ(steps.left(), 0u);
    EXPECT_EQ(prefixOf(c), lutris());
}

// Two games of one launcher are told apart by their prefixes' names.
TEST_F(WorldChoiceTest, RowsOfOneLauncherNameTheirPrefix) {
    const fs::path second = home() / "Games" / "f1rs season 2";
    gw::test::writeGamePrefix(lutris(), "C:\\Games\\F1RS\\");
    gw::test::writeGamePrefix(second, "C:\\Games\\F1RS\\");
    gw::test::writeGamePrefix(wine());
    steps.then(in::kWindow.objectName.data(), [](QWidget& w) {
        QTreeWidget& list = rows(w);
        QStringList launchers;
        for (int r = 0; r < list.topLevelItemCount(); ++r) {
            launchers << list.topLevelItem(r)->text(0);
        }
        EXPECT_EQ(launchers, (QStringList{"Wine", "Lutris: f1rs", "Lutris: f1rs season 2"}));
        WindowDriver(w).click(in::kQuitButton);
    });
    start();
    EXPECT_EQ(steps.left(), 0u);
}

// Tab goes list, Open, Other Folder, Quit; away from the list its chosen row is no longer the
// focused cell, and Open still opens it.
TEST_F(WorldChoiceTest, TabGoesThroughTheListAndTheButtonsInTheirOrder) {
    makeSeveral();
    steps.then(in::kWindow.objectName.data(), [](QWidget& w) {
        QApplication::setActiveWindow(&w);
        const WindowDriver d(w);
        QTreeWidget& list = rows(w);
        list.setFocus();
        QTest::keyClick(&list, Qt::Key_Down);
        std::vector<std::string> order;
        for (int i = 0; i < 4; ++i) {
            QWidget* f = QApplication::focusWidget();
            ASSERT_NE(f, nullptr);
            order.push_back(gw::ui::ss(f->objectName()));
            QTest::keyClick(f, Qt::Key_Tab);
        }
        EXPECT_EQ(order, (std::vector<std::string>{"lstInstallations", "cmdOpenInstallation",
                                                   "cmdOtherPrefix", "cmdQuit"}));
        // Back to Open (Shift+Tab from the list), as a player would press it.
        d.button(in::kOpenButton).setFocus();
        ASSERT_EQ(QApplication::focusWidget(), &d.button(in::kOpenButton));
        QAccessibleInterface* table = QAccessible::queryAccessibleInterface(&list);
        ASSERT_NE(table, nullptr);
        ASSERT_NE(table->tableInterface(), nullptr);
        QAccessibleInterface* cell = table->tableInterface()->cellAt(1, 0);
        ASSERT_NE(cell, nullptr);
        EXPECT_FALSE(cell->state().focused) << "a cell is focused while Open has the focus";
        EXPECT_TRUE(cell->state().selected);
        EXPECT_TRUE(d.button(in::kOpenButton).isEnabled());
        QTest::keyClick(&d.button(in::kOpenButton), Qt::Key_Space);
    });
    const gw::ui::WorldChoice c = start();
    EXPECT_EQ(steps.left(), 0u);
    EXPECT_EQ(prefixOf(c), lutris());
}

TEST_F(WorldChoiceTest, AKeptPrefixWithoutTheGameIsPassedOverAndTheListComesAgain) {
    makeSeveral();
    keep(lutris());
    fs::remove(lutris() / "drive_c/windows/ubisoft/Ubi.ini");
    steps.then(in::kWindow.objectName.data(), [this](QWidget& w) {
        const WindowDriver d(w);
        EXPECT_EQ(rows(w).topLevelItemCount(), 2); // Lutris's prefix holds no game now
        QLabel& note = d.label(in::kChosenBeforeLabel);
        EXPECT_TRUE(note.isVisibleTo(&w));
        EXPECT_TRUE(note.text().contains(gw::ui::qs(lutris().string())))
            << note.text().toStdString();
        EXPECT_TRUE(note.text().contains("Ubi.ini")) << note.text().toStdString();
        QTest::keyClick(&rows(w), Qt::Key_Escape);
    });
    const gw::ui::WorldChoice c = start();
    EXPECT_FALSE(c.world.has_value());
    EXPECT_EQ(c.exitCode, 0);
    EXPECT_EQ(steps.left(), 0u);
    EXPECT_EQ(kept(), gw::ui::qs(lutris().string())); // only a new choice replaces it
}

// Starts that open an installation without asking.
struct QuietStart {
    const char* name;
    std::function<void(WorldChoiceTest&)> arrange;
    std::function<fs::path(const WorldChoiceTest&)> given; ///< --prefix, or an empty path
    std::function<fs::path(const WorldChoiceTest&)> opened;
};

class QuietStartTest : public WorldChoiceTest, public ::testing::WithParamInterface<QuietStart> {
  public:
    using WorldChoiceTest::bottles;
    using WorldChoiceTest::keep;
    using WorldChoiceTest::lutris;
    using WorldChoiceTest::makeSeveral;
    using WorldChoiceTest::ownPrefix;
    using WorldChoiceTest::wine;
};

TEST_P(QuietStartTest, OpensWithoutAWindowOrABox) {
    GetParam().arrange(*this);
    gw::WorldOptions given;
    if (const fs::path p = GetParam().given(*this); !p.empty()) {
        given.prefix = p;
    }
    const gw::ui::WorldChoice c = start(false, given);
    ASSERT_TRUE(c.world.has_value());
    EXPECT_TRUE(c.world->settled());
    EXPECT_EQ(prefixOf(c), GetParam().opened(*this));
    EXPECT_TRUE(steps.seen.empty());
    EXPECT_TRUE(messages.records.empty()) << messages.texts().join("|").toStdString();
}

fs::path none(const WorldChoiceTest&) {
    return {};
}

INSTANTIATE_TEST_SUITE_P(
    Cases, QuietStartTest,
    ::testing::Values(
        QuietStart{"SeveralFoundOneKept",
                   [](WorldChoiceTest& t) {
                       auto& q = static_cast<QuietStartTest&>(t);
                       q.makeSeveral();
                       q.keep(q.lutris());
                   },
                   none,
                   [](const WorldChoiceTest& t) {
                       return static_cast<const QuietStartTest&>(t).lutris();
                   }},
        QuietStart{
            "OneFoundNoneKept",
            [](WorldChoiceTest& t) {
                gw::test::writeGamePrefix(static_cast<QuietStartTest&>(t).wine());
            },
            none,
            [](const WorldChoiceTest& t) { return static_cast<const QuietStartTest&>(t).wine(); }},
        // A folder chosen in the dialog stays the choice when a launcher's prefix turns up.
        QuietStart{"OneFoundAnotherKept",
                   [](WorldChoiceTest& t) {
                       auto& q = static_cast<QuietStartTest&>(t);
                       gw::test::writeGamePrefix(q.wine());
                       gw::test::writeGamePrefix(q.ownPrefix());
                       q.keep(q.ownPrefix());
                   },
                   none,
                   [](const WorldChoiceTest& t) {
                       return static_cast<const QuietStartTest&>(t).ownPrefix();
                   }},
        QuietStart{"NoneFoundOneKept",
                   [](WorldChoiceTest& t) {
                       auto& q = static_cast<QuietStartTest&>(t);
                       gw::test::writeGamePrefix(q.ownPrefix());
                       q.keep(q.ownPrefix());
                   },
                   none,
                   [](const WorldChoiceTest& t) {
                       return static_cast<const QuietStartTest&>(t).ownPrefix();
                   }},
        // A prefix given on the command line is the world, whatever was kept.
        QuietStart{"PrefixGiven",
                   [](WorldChoiceTest& t) {
                       auto& q = static_cast<QuietStartTest&>(t);
                       q.makeSeveral();
                       q.keep(q.wine());
                   },
                   [](const WorldChoiceTest& t) {
                       return static_cast<const QuietStartTest&>(t).bottles();
                   },
                   [](const WorldChoiceTest& t) {
                       return static_cast<const QuietStartTest&>(t).bottles();
                   }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WorldChoiceTest, OtherFolderFromTheListLeadsToAPrefixOfThePlayersOwn) {
    makeSeveral();
    gw::test::writeGamePrefix(ownPrefix());
    auto otherFolder = [](QWidget& w) { WindowDriver(w).click(in::kOtherFolderButton); };
    steps.then(in::kWindow.objectName.data(), otherFolder);
    steps.then(in::kFolderDialog.objectName.data(), [](QWidget& w) {
        dynamic_cast<QDialog&>(w).reject(); // cancelled: back to the list
    });
    steps.then(in::kWindow.objectName.data(), otherFolder);
    // The prefix's drive_c, one step too far, still means the prefix.
    steps.then(in::kFolderDialog.objectName.data(), chooseFolder(ownPrefix() / "drive_c"));
    const gw::ui::WorldChoice c = start();
    EXPECT_EQ(steps.left(), 0u);
    EXPECT_EQ(prefixOf(c), ownPrefix());
    EXPECT_EQ(kept(), gw::ui::qs(ownPrefix().string()));
    EXPECT_TRUE(messages.records.empty()) << messages.texts().join("|").toStdString();
}

// The places of the window, one row each: launcher, place, outcome, what it was taken for.
std::vector<std::string> placeRows(QWidget& window) {
    QTreeWidget& list = WindowDriver(window).get<QTreeWidget>(in::kPlacesList);
    std::vector<std::string> shown;
    for (int r = 0; r < list.topLevelItemCount(); ++r) {
        const QTreeWidgetItem* row = list.topLevelItem(r);
        shown.push_back(gw::ui::ss(row->text(0) + ": " + row->text(1) + " (" + row->text(3) + "; " +
                                   row->text(2) + ")"));
    }
    return shown;
}

std::vector<std::string> placeTexts(const gw::Discovery& d) {
    std::vector<std::string> texts;
    for (const gw::PlaceLooked& p : d.looked) {
        texts.push_back(p.text());
    }
    return texts;
}

TEST_F(WorldChoiceTest, NoneFoundSaysWhereItLookedThenTheFolderDialogUntilAPrefixIsChosen) {
    gw::test::writeGamePrefix(ownPrefix());
    const gw::Discovery looked = gw::discoverInstallations(home(), env());
    ASSERT_TRUE(looked.found.empty());
    ASSERT_FALSE(looked.looked.empty());
    steps.then(in::kNoneWindow.objectName.data(), [&](QWidget& w) {
        WindowDriver d(w);
        EXPECT_EQ(d.label(in::kNoneLabel).text(),
                  "Gridwerk could not find F1RS in any Wine prefix.");
        EXPECT_EQ(placeRows(w), placeTexts(looked));
        // The folder choice is the next step: it has the focus and Enter.
        auto& choose = d.button(in::kChooseFolderButton);
        EXPECT_EQ(w.focusWidget(), &choose);
        EXPECT_TRUE(choose.isDefault());
        // No error number and no command-line advice for a player.
        for (QLabel* l : w.findChildren<QLabel*>()) {
            EXPECT_FALSE(l->text().contains("Error")) << l->text().toStdString();
            EXPECT_FALSE(l->text().contains("--prefix")) << l->text().toStdString();
        }
        QTest::keyClick(&choose, Qt::Key_Space);
    });
    // First a folder that is no prefix: refused with a box, and the dialog comes again.
    steps.then(in::kFolderDialog.objectName.data(), chooseFolder(home()));
    steps.then(in::kFolderDialog.objectName.data(), chooseFolder(ownPrefix()));
    const gw::ui::WorldChoice c = start();
    EXPECT_EQ(steps.left(), 0u);
    EXPECT_EQ(prefixOf(c), ownPrefix());
    EXPECT_EQ(kept(), gw::ui::qs(ownPrefix().string()));

    ASSERT_EQ(messages.records.size(), 1u) << messages.texts().join("|").toStdString();
    const gw::ui::MessageRecord& refused = messages.records[0];
    EXPECT_FALSE(refused.question);
    EXPECT_TRUE(refused.text.startsWith(gw::ui::qs(home().string()) +
                                        " is not a Wine prefix with F1RS in it"))
        << refused.text.toStdString();

    // The next start opens the chosen prefix at once.
    messages.clear();
    const gw::ui::WorldChoice next = start();
    EXPECT_EQ(prefixOf(next), ownPrefix());
    EXPECT_TRUE(messages.records.empty()) << messages.texts().join("|").toStdString();
    EXPECT_EQ(steps.seen.size(), 3u);
}

// However many places were looked at, the window fits the screen and its list scrolls.
TEST_F(WorldChoiceTest, NoneFoundFitsTheScreenWithManyPlacesLookedAt) {
    // Many Lutris game files naming prefixes without the game.
    const fs::path games = home() / ".config/lutris/games";
    fs::create_directories(games);
    for (int i = 0; i < 60; ++i) {
        const fs::path prefix = home() / "Games" / ("game " + std::to_string(i));
        fs::create_directories(prefix);
        gw::test::writeText(games / ("game-" + std::to_string(i) + ".yml"),
                            "game:\n  prefix: " + prefix.string() + "\n");
    }
    const gw::Discovery looked = gw::discoverInstallations(home(), env());
    ASSERT_TRUE(looked.found.empty());
    ASSERT_GE(looked.looked.size(), 60u);
    steps.then(in::kNoneWindow.objectName.data(), [&](QWidget& w) {
        const QRect screen = w.screen()->availableGeometry();
        EXPECT_LE(w.frameGeometry().width(), screen.width());
        EXPECT_LE(w.frameGeometry().height(), screen.height());
        EXPECT_TRUE(screen.contains(w.frameGeometry())) << "window off the screen";
        QTreeWidget& list = WindowDriver(w).get<QTreeWidget>(in::kPlacesList);
        EXPECT_EQ(std::size_t(list.topLevelItemCount()), looked.looked.size());
        EXPECT_TRUE(list.verticalScrollBar()->isVisible());
        // The question's buttons are on the screen.
        auto& quit = WindowDriver(w).button(in::kNoneQuitButton);
        EXPECT_TRUE(screen.contains(QRect(quit.mapToGlobal(QPoint()), quit.size())));
        QTest::keyClick(&w, Qt::Key_Escape);
    });
    const gw::ui::WorldChoice c = start();
    EXPECT_FALSE(c.world.has_value());
    EXPECT_EQ(c.exitCode, 1);
}

struct GiveUp {
    const char* name;
    bool dialogCancelled; ///< the folder dialog is shown and cancelled, then the window again
};

class NoneFoundGiveUp : public WorldChoiceTest, public ::testing::WithParamInterface<GiveUp> {};

TEST_P(NoneFoundGiveUp, EndsWithStatusOneAndKeepsNothing) {
    if (GetParam().dialogCancelled) {
        steps.then(in::kNoneWindow.objectName.data(),
                   [](QWidget& w) { WindowDriver(w).click(in::kChooseFolderButton); });
        steps.then(in::kFolderDialog.objectName.data(),
                   [](QWidget& w) { dynamic_cast<QDialog&>(w).reject(); });
    }
    steps.then(in::kNoneWindow.objectName.data(),
               [](QWidget& w) { WindowDriver(w).click(in::kNoneQuitButton); });
    const gw::ui::WorldChoice c = start();
    EXPECT_FALSE(c.world.has_value());
    EXPECT_EQ(c.exitCode, 1);
    EXPECT_EQ(steps.left(), 0u);
    EXPECT_TRUE(messages.records.empty()) << messages.texts().join("|").toStdString();
    EXPECT_TRUE(kept().isEmpty());
    EXPECT_FALSE(fs::exists(settingsFile()));
}

INSTANTIATE_TEST_SUITE_P(Cases, NoneFoundGiveUp,
                         ::testing::Values(GiveUp{"Quit", false}, GiveUp{"DialogCancelled", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WorldChoiceTest, AskedAgainTheKeptFolderIsListedBesideTheFoundOnes) {
    makeSeveral();
    gw::test::writeGamePrefix(ownPrefix());
    keep(ownPrefix());
    steps.then(in::kWindow.objectName.data(), [this](QWidget& w) {
        QTreeWidget& list = rows(w);
        ASSERT_EQ(list.topLevelItemCount(), 4);
        EXPECT_EQ(list.topLevelItem(3)->text(0), "Chosen before");
        EXPECT_EQ(list.topLevelItem(3)->text(1), gw::ui::qs(ownPrefix().string()));
        // A double click on Lutris's row opens it.
        const QRect r = list.visualItemRect(list.topLevelItem(1));
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, r.center());
        QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, r.center());
    });
    const gw::ui::WorldChoice c = start(true);
    EXPECT_EQ(steps.left(), 0u);
    EXPECT_EQ(prefixOf(c), lutris());
    EXPECT_EQ(kept(), gw::ui::qs(lutris().string()));
}

TEST_F(WorldChoiceTest, AChoiceThatCannotBeKeptIsSaidAndTheRunGoesOn) {
    makeSeveral();
    // The settings' folder cannot be made: a file stands where it would be.
    gw::test::writeText(settingsFile().parent_path(), "not a folder");
    steps.then(in::kWindow.objectName.data(),
               [](QWidget& w) { WindowDriver(w).click(in::kOpenButton); });
    const gw::ui::WorldChoice c = start();
    EXPECT_EQ(prefixOf(c), wine());
    ASSERT_EQ(messages.records.size(), 1u);
    EXPECT_EQ(messages.records[0].icon, gw::ui::MsgIcon::Warning);
    EXPECT_TRUE(messages.records[0].text.contains("ask again"))
        << messages.texts()[0].toStdString();
}

// The program itself, started with nothing naming the prefix, under a home folder of its own
// and its settings in XDG_CONFIG_HOME there.
class ProgramChoiceTest : public ::testing::Test {
  protected:
    fs::path home() const { return temp.path() / "home"; }
    void sample(const fs::path& prefix) {
        fs::create_directories(prefix.parent_path());
        ASSERT_EQ(QProcess::execute(gw::ui::qs((gw::test::binDir() / "gridwerk-sample").string()),
                                    {gw::ui::qs(prefix.string())}),
                  0);
    }
    struct Run {
        int exitCode = -1;
        QString out, err;
    };
    Run gridwerk(const QStringList& args) {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* v : {"WINEPREFIX", "GRIDWERK_WINDOWS_DIR", "GRIDWERK_STANDIN_FAIL",
                              "XDG_DATA_HOME", "LANGUAGE"}) {
            env.remove(v);
        }
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("LC_ALL", "C.UTF-8"); // the windows in English whatever this machine speaks
        env.insert("HOME", gw::ui::qs(home().string()));
        env.insert("XDG_CONFIG_HOME", gw::ui::qs((home() / ".config").string()));
        env.insert("GRIDWERK_STANDIN_LOG", gw::ui::qs((temp.path() / "standin.log").string()));
        p.setProcessEnvironment(env);
        p.start(gw::ui::qs((gw::test::binDir() / "gridwerk").string()), args);
        // A window that waits for a user would never end: the run is stopped and fails.
        if (!p.waitForFinished(60000)) {
            p.kill();
            p.waitForFinished();
            ADD_FAILURE() << "gridwerk did not end";
        }
        return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
                QString::fromLocal8Bit(p.readAllStandardOutput()),
                QString::fromLocal8Bit(p.readAllStandardError())};
    }
    gw::test::TempDir temp{"gw-choice-run"};
};

TEST_F(ProgramChoiceTest, TheKeptChoiceOfTheSettingsFileIsTheWorldOfTheRun) {
    const fs::path first = home() / ".wine";
    const fs::path second = home() / "Games" / "f1rs";
    sample(first);
    sample(second);
    // Where the editor keeps its settings, as a player's earlier choice left them.
    fs::create_directories(home() / ".config" / "Gridwerk");
    gw::test::writeText(home() / ".config" / "Gridwerk" / "Gridwerk.conf",
                        "[wine]\nprefix=" + second.string() + "\n");
    const Run r = gridwerk({"--quit-after-start"});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.startsWith("shown ")) << r.out.toStdString();
    // The start-up extraction ran in the kept prefix's car folder.
    const std::string log = gw::test::readText(temp.path() / "standin.log");
    const std::string cars = (second / "drive_c/Program Files/F1RS/f1datab/voitures").string();
    EXPECT_EQ(log.rfind(cars + "\t", 0), 0u) << log;
}

TEST_F(ProgramChoiceTest, AnUnattendedRunWithSeveralFoundSavesThePictureOfTheirList) {
    sample(home() / ".wine");
    sample(home() / ".local/share/bottles/bottles/Racing");
    const fs::path shots = temp.path() / "shots";
    const Run r = gridwerk({"--screenshot-dir", gw::ui::qs(shots.string())});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QImage picture(gw::ui::qs((shots / "screenshot-installations.png").string()));
    EXPECT_FALSE(picture.isNull());
    EXPECT_FALSE(fs::exists(shots / "screenshot-cars.png"));
    EXPECT_FALSE(fs::exists(temp.path() / "standin.log")); // no start-up ran
}

TEST_F(ProgramChoiceTest, AnUnattendedRunWithNoneFoundSaysWhereItLookedAndEnds) {
    fs::create_directories(home());
    const Run r = gridwerk({"--screenshot-dir", gw::ui::qs((temp.path() / "shots").string())});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.contains("Places looked at:\n  Wine: " + gw::ui::qs(home().string())))
        << r.err.toStdString();
    EXPECT_TRUE(r.err.contains("--prefix DIR")) << r.err.toStdString();
}

} // namespace
} // namespace gw::uitest
