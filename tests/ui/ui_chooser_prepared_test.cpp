// The chooser built ahead while the editor is idle: not before the main window is painted,
// not read until it is opened (so it lists the folder as it is then), the one that the first
// use hands out, and built again when the language changes before it was used.

#include "tests/ui/ui_fixture.h"
#include "ui/chooser_lists.h"
#include "ui/file_chooser.h"
#include "ui/language.h"
#include "ui/main_window.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <filesystem>

namespace fs = std::filesystem;

namespace gw::uitest {
namespace {

class PreparedChooserTest : public UiTest {
  protected:
    void TearDown() override {
        UiTest::TearDown();
        gw::ui::setLanguage(QStringLiteral("en"));
    }

    gw::ui::FileChooser* built() { return main().findChild<gw::ui::FileChooser*>(); }

    // Lets the event loop wait, as it does between the player's actions, until a chooser
    // other than `old` has been built (a new one may take the address of `old` deleted). The
    // long timer only ends a test that would hang.
    QPointer<gw::ui::FileChooser> waitForPrepared(const QPointer<gw::ui::FileChooser>& old = {}) {
        bool gaveUp = false;
        QTimer failSafe;
        failSafe.setSingleShot(true);
        QObject::connect(&failSafe, &QTimer::timeout, [&] { gaveUp = true; });
        failSafe.start(60000);
        const auto fresh = [&] {
            for (gw::ui::FileChooser* c : main().findChildren<gw::ui::FileChooser*>())
                if (old.isNull() || c != old.data())
                    return c;
            return static_cast<gw::ui::FileChooser*>(nullptr);
        };
        while (fresh() == nullptr && !gaveUp)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        EXPECT_FALSE(gaveUp) << "no chooser was built while the editor was idle";
        return fresh();
    }
};

TEST_F(PreparedChooserTest, IsBuiltOnlyWhenIdleAfterThePaintAndListsTheFolderAsItIsWhenOpened) {
    start();
    ASSERT_TRUE(started());
    // One round of events paints the window, as the start-up's figures take it: nothing of the
    // chooser is made by then.
    QCoreApplication::processEvents();
    EXPECT_EQ(built(), nullptr);

    const QPointer<gw::ui::FileChooser> prepared = waitForPrepared();
    ASSERT_TRUE(prepared);
    EXPECT_FALSE(prepared->isVisible());
    EXPECT_EQ(main().existingChooser(), nullptr) << "built ahead, but not in use yet";
    EXPECT_EQ(WindowDriver(*prepared).get<gw::ui::FileListBox>(ch::kFileList).count(), 0);

    // A file written into the process's folder after the chooser was built: the first
    // opening reads the folder then, and lists it.
    const fs::path here = fs::current_path();
    gw::test::writeText(here / "late.bmp", "B");
    fs::path shownDir;
    int lateRow = -1;
    QPointer<gw::ui::FileChooser> opened;
    queueChooser([&](ChooserDriver& f) {
        opened = &f.chooser;
        shownDir = f.files().path();
        lateRow = rowOf(f.files(), "late.bmp");
        f.click(ch::kCancelButton);
    });
    click(mw::kNewCarButton);
    EXPECT_EQ(opened, prepared) << "the first use takes the chooser built ahead";
    EXPECT_EQ(shownDir, here);
    EXPECT_GE(lateRow, 0);
    EXPECT_EQ(main().existingChooser(), prepared.data());
    EXPECT_EQ(main().findChildren<gw::ui::FileChooser*>().size(), 1);
}

TEST_F(PreparedChooserTest, ALanguageChangeBeforeItsFirstUseBuildsItAgainInTheNewLanguage) {
    start();
    ASSERT_TRUE(started());
    const QPointer<gw::ui::FileChooser> first = waitForPrepared();
    ASSERT_TRUE(first);
    ASSERT_TRUE(gw::ui::setLanguage(QStringLiteral("fr")));
    const QPointer<gw::ui::FileChooser> again = waitForPrepared(first);
    ASSERT_TRUE(again);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull()) << "the chooser built in English was kept";
    EXPECT_EQ(&main().chooser(), again.data());
    const QLabel* caption = nullptr;
    const auto& nameBox = WindowDriver(*again).textBox(ch::kFileNameBox);
    for (const QLabel* l : again->findChildren<QLabel*>())
        if (l->buddy() == &nameBox)
            caption = l;
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->text(), "Nom du fichier :");
}

} // namespace
} // namespace gw::uitest
