// The table of control names against the live windows: every name of a window's table once
// in that window, with its class and (as the window is built) its caption; and every named
// control of a window in its table, so that a control added without its line shows here.

#include "tests/ui/ui_fixture.h"
#include "ui/backups_window.h"
#include "ui/control_caption.h"
#include "ui/file_chooser.h"
#include "ui/make_mod_dialog.h"
#include "ui/mod_install_preview.h"
#include "ui/mods_window.h"
#include "ui/sound_import_dialog.h"

#include <QPushButton>
#include <set>
#include <span>

namespace gw::uitest {
namespace {

using gw::ui::names::Control;

QString qs(std::string_view s) {
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

// Qt's own helpers (a tab bar's scroll buttons, a list's viewport) are no controls of ours.
bool isQtsOwn(const QWidget& w, const QWidget& window) {
    for (const QWidget* p = &w; p != nullptr && p != &window; p = p->parentWidget()) {
        if (p->objectName().startsWith("qt_")) {
            return true;
        }
    }
    return false;
}

void expectTableMatches(QWidget& window, std::span<const Control> table, bool designCaptions) {
    SCOPED_TRACE(window.objectName().toStdString());
    const WindowDriver driver(window);
    std::set<QString> names;
    for (const Control& c : table) {
        SCOPED_TRACE(std::string(c.objectName));
        EXPECT_TRUE(names.insert(qs(c.objectName)).second) << "twice in the table";
        QWidget* w = nullptr;
        try {
            w = &driver.widget(c);
        } catch (const gw::ui::ControlMissing& e) {
            ADD_FAILURE() << e.what();
            continue;
        }
        EXPECT_EQ(std::string_view(w->metaObject()->className()), c.className);
        if (designCaptions) {
            EXPECT_EQ(shownCaption(*w), gw::ui::captionOf(c));
        }
    }
    for (QWidget* w : window.findChildren<QWidget*>()) {
        if (w->window() == &window && !w->objectName().isEmpty() && !isQtsOwn(*w, window)) {
            EXPECT_TRUE(names.contains(w->objectName()))
                << w->objectName().toStdString() << " is not in the table";
        }
    }
}

using ControlNamesTest = UiTest;

TEST_F(ControlNamesTest, TheBuiltWindowsHaveEveryNameOnceWithItsClassAndCaption) {
    gw::ui::MainWindow built(context()); // built, not started: the captions of the design
    expectTableMatches(built, ui::names::main_window::kAll, true);
    expectTableMatches(built.chooser(), ui::names::chooser::kAll, true);
    gw::ui::SplashWindow splashWindow(context());
    expectTableMatches(splashWindow, ui::names::splash::kAll, true);
    gw::SoundImportPlan plan;
    plan.items.push_back({});
    gw::ui::SoundImportDialog importPreview(plan, nullptr);
    // Its intro says what this import would do, so only the fixed captions are compared.
    expectTableMatches(importPreview, ui::names::sound_import::kAll, false);
    const gw::ui::WindowDriver preview(importPreview);
    EXPECT_EQ(importPreview.windowTitle(), "IMPORT ALL");
    EXPECT_EQ(preview.button(ui::names::sound_import::kImportButton).text(), "&IMPORT");
    EXPECT_EQ(preview.button(ui::names::sound_import::kCancelButton).text(), "&CANCEL");
}

TEST_F(ControlNamesTest, AfterStartUpAndAChooserOpeningEveryNameIsStillThereOnce) {
    start();
    ASSERT_TRUE(started());
    mainWindow().list(mw::kSoundList).setCurrentRow(0);
    queueChooserCancel();
    click(mw::kReplaceButton); // the sound chooser, with its details
    expectTableMatches(main(), ui::names::main_window::kAll, false);
    expectTableMatches(main().chooser(), ui::names::chooser::kAll, false);
    expectTableMatches(splash(), ui::names::splash::kAll, false);
    expectTableMatches(main().openBackups(), ui::names::backups::kAll, false);
    main().existingBackups()->close();
    expectTableMatches(main().openMods(), ui::names::mods::kAll, false);
    main().existingMods()->close();
    gw::ui::MakeModDialog makeMod(context(), main(), {}, nullptr);
    expectTableMatches(makeMod, ui::names::make_mod::kAll, false);
    gw::ui::InstallPreviewModel model;
    model.rows.push_back({"car 3", "the mod's paint", "", false, {}});
    gw::ui::ModInstallPreview installPreview(model, nullptr);
    expectTableMatches(installPreview, ui::names::mod_install::kAll, false);
    EXPECT_TRUE(messages.records.empty()) << messages.texts().join(" | ").toStdString();
}

} // namespace
} // namespace gw::uitest
