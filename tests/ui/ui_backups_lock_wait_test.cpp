// A writing action while another program holds the installation's lock (a second process,
// as a gridwerk-cli command would): the window stays painted and deaf to the player, after a
// second a note says what it waits for with a CANCEL; the action goes on when the lock comes,
// CANCEL gives it up having written nothing, and at the time limit it is refused with its number.

#include "backup/file_lock.h"
#include "tests/ui/ui_backup_support.h"
#include "ui/lock_wait_note.h"
#include "ui/qt_text.h"

#include <QComboBox>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <functional>

namespace fs = std::filesystem;
using gw::test::readBytes;

namespace gw::uitest {
namespace {

namespace lw = gw::ui::names::lock_wait;
using gw::ui::qs;

// Counts the paint events a widget gets.
class PaintCounter : public QObject {
  public:
    int paints = 0;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            ++paints;
        }
        return QObject::eventFilter(watched, event);
    }
};

// What happens once the note is there: the other program ends, or the player cancels (with the
// mouse or the keyboard), or nothing until the time limit.
enum class Then { Release, CancelByClick, CancelByEscape, Nothing };

class LockWaitTest : public BackupUiTest {
  protected:
    void TearDown() override {
        release();
        gw::setLockWaitPolicy({});
        BackupUiTest::TearDown();
    }

    /// A second process takes the installation's lock and keeps it until release().
    void holdTheLock() {
        fs::create_directories(store().folder());
        holder_.start(QString::fromUtf8(GRIDWERK_LOCK_HOLDER),
                      {qs((store().folder() / "lock").string())});
        ASSERT_TRUE(holder_.waitForStarted(-1)) << holder_.errorString().toStdString();
        while (!holder_.canReadLine()) {
            ASSERT_TRUE(holder_.waitForReadyRead(-1))
                << "the holder ended: " << holder_.readAllStandardError().toStdString();
        }
        ASSERT_EQ(holder_.readLine().trimmed(), "held");
        holderPid_ = holder_.processId();
    }
    void release() {
        if (holder_.state() != QProcess::NotRunning) {
            holder_.closeWriteChannel();
            holder_.waitForFinished(-1);
        }
    }

    /// INSERT SOUND OPTIONS with a changed option, the lock held elsewhere: the window is
    /// watched while it waits, and `then` happens once the note is there and the window has
    /// painted since.
    void insertOptionsWhileHeld(Then then) {
        holdTheLock();
        mainWindow().tabs(mw::kTabs).setCurrentIndex(0);
        QApplication::setActiveWindow(&main());
        mainWindow().dropDown(mw::kLoadingMusicList).setCurrentText("OFF");
        messages.clear();

        PaintCounter painted;
        QTabWidget& tabs = mainWindow().tabs(mw::kTabs);
        int step = 0;
        QTimer watch;
        watch.setInterval(5);
        QObject::connect(&watch, &QTimer::timeout, [&] {
            QWidget* note = shownNote();
            if (step == 0 && note != nullptr) {
                step = 1;
                noteText_ = note->findChild<QLabel*>(qs(lw::kTextLabel.objectName))->text();
                noteTitle_ = note->windowTitle();
                // The player's click on another tab is not taken while the action waits.
                QTest::mouseClick(tabs.tabBar(), Qt::LeftButton, {},
                                  tabs.tabBar()->tabRect(3).center());
                tabAfterClick_ = tabs.currentIndex();
                main().installEventFilter(&painted);
                main().update();
            } else if (step == 1 && painted.paints > 0) {
                step = 2;
                auto* cancel = note->findChild<QPushButton*>(qs(lw::kCancelButton.objectName));
                switch (then) {
                case Then::Release:
                    release();
                    break;
                case Then::CancelByClick:
                    QTest::mouseClick(cancel, Qt::LeftButton);
                    break;
                case Then::CancelByEscape:
                    QTest::keyClick(note, Qt::Key_Escape);
                    break;
                case Then::Nothing:
                    break;
                }
            }
        });
        watch.start();
        click(mw::kInsertSoundOptionsButton);
        watch.stop();
        main().removeEventFilter(&painted);
        stepReached_ = step;
    }

    /// The note as the desktop has it: a shown top-level window of its name.
    static QWidget* shownNote() {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->objectName() == qs(lw::kWindow.objectName) && w->isVisible()) {
                return w;
            }
        }
        return nullptr;
    }

    QProcess holder_;
    qint64 holderPid_ = 0;
    QString noteText_, noteTitle_;
    int tabAfterClick_ = -1;
    int stepReached_ = 0;
};

TEST_F(LockWaitTest, TheActionWaitsPaintedWithANoteAndGoesOnWhenTheOtherProgramEnds) {
    gw::ui::installLockWaitNote(120);
    const auto before = readBytes(host(optionsId()));
    insertOptionsWhileHeld(Then::Release);

    ASSERT_EQ(stepReached_, 2) << "the note never appeared or the window never painted";
    // The other program by its name and process, as the system tells them.
    EXPECT_TRUE(noteText_.contains("another Gridwerk program, lock_holder (process " +
                                   QString::number(holderPid_) + "),"))
        << noteText_.toStdString();
    EXPECT_TRUE(noteText_.contains(qs((store().folder() / "lock").string())))
        << noteText_.toStdString();
    EXPECT_TRUE(noteText_.contains("at most 120 seconds")) << noteText_.toStdString();
    EXPECT_EQ(noteTitle_, qs(lw::kWindow.caption));
    EXPECT_EQ(tabAfterClick_, 0) << "a click was taken while the action waited";
    EXPECT_EQ(shownNote(), nullptr) << "the note stayed after the wait";

    EXPECT_TRUE(messages.records.empty()) << messages.texts().join(" | ").toStdString();
    EXPECT_NE(readBytes(host(optionsId())), before) << "the options were not written";
    ASSERT_TRUE(kept(optionsId()).has_value()) << "the original was not kept";
    EXPECT_EQ(keptBytes(*kept(optionsId())->sha256), before);
}

class LockWaitCancel : public LockWaitTest, public ::testing::WithParamInterface<Then> {};

TEST_P(LockWaitCancel, CancelGivesTheActionUpWithNothingWritten) {
    gw::ui::installLockWaitNote(120);
    const auto before = readBytes(host(optionsId()));
    insertOptionsWhileHeld(GetParam());

    ASSERT_EQ(stepReached_, 2) << "the note never appeared or the window never painted";
    EXPECT_EQ(shownNote(), nullptr) << "the note stayed after CANCEL";
    ASSERT_EQ(messages.records.size(), 1u) << messages.texts().join(" | ").toStdString();
    const QString box = messages.texts()[0];
    EXPECT_TRUE(box.contains("Error  55 - ")) << box.toStdString();
    EXPECT_TRUE(box.contains("cancelled")) << box.toStdString();
    EXPECT_EQ(readBytes(host(optionsId())), before);
    release();
    EXPECT_FALSE(kept(optionsId()).has_value()) << "an original was kept";
    EXPECT_FALSE(fs::exists(store().folder() / "manifest.json"));
}

INSTANTIATE_TEST_SUITE_P(Ways, LockWaitCancel,
                         ::testing::Values(Then::CancelByClick, Then::CancelByEscape),
                         [](const auto& info) {
                             return info.param == Then::CancelByClick ? "Click" : "Escape";
                         });

TEST_F(LockWaitTest, AtTheTimeLimitTheActionIsRefusedWithItsNumberAndNothingWritten) {
    gw::ui::installLockWaitNote(2);
    const auto before = readBytes(host(optionsId()));
    insertOptionsWhileHeld(Then::Nothing);

    EXPECT_EQ(stepReached_, 2) << "the note never appeared or the window never painted";
    EXPECT_EQ(shownNote(), nullptr) << "the note stayed after the time limit";
    ASSERT_EQ(messages.records.size(), 1u) << messages.texts().join(" | ").toStdString();
    const QString box = messages.texts()[0];
    EXPECT_TRUE(box.contains("Error  55 - ")) << box.toStdString();
    EXPECT_TRUE(box.contains("after 2 seconds")) << box.toStdString();
    EXPECT_TRUE(box.contains("(process " + QString::number(holderPid_) + ")")) << box.toStdString();
    EXPECT_EQ(readBytes(host(optionsId())), before);
    release();
    EXPECT_FALSE(kept(optionsId()).has_value()) << "an original was kept";
}

} // namespace
} // namespace gw::uitest
