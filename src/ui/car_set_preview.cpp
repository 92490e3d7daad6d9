/*
 * Shows what a car set would change among the car pictures and loads it if the player goes ahead.
 * The set is first read into preview items, which become the rows, facts and pictures of an
 * InstallPreviewModel. The model also carries the loading itself as a callback, so the pictures
 * are written only from within the preview's run. Afterwards the cars page selects its current
 * team row again.
 */
#include "ui/car_set_preview.h"

#include "cars/car_set_file.h"
#include "install/team_table.h"
#include "platform/failure.h"
#include "ui/cars_page.h"
#include "ui/editor_context.h"
#include "ui/failure_text.h"
#include "ui/main_window.h"
#include "ui/message_box.h"
#include "ui/mod_install_preview.h"
#include "ui/qt_text.h"

#include <QCoreApplication>
#include <QImage>

namespace gw::ui {

namespace {

// The texts' context for the translations.
class CarSetPreview {
    Q_DECLARE_TR_FUNCTIONS(CarSetPreview)
};

} // namespace

bool installCarSet(MainWindow& main, EditorContext& context, const std::filesystem::path& set) {
    const gw::FileRef file = gw::hostFile(set);
    std::vector<gw::CarSetPreviewItem> items;
    try {
        // Read before any window opens: a set that fails here ends in one message and false, with
        // no picture written.
        items = gw::previewCarSet(context.paths(), context.state().gamePaths().CarDir, file);
    } catch (const gw::Failure& f) {
        showMessage(&main, CarSetPreview::tr("The car set cannot be loaded; nothing was changed.") +
                               "\n\n" + failureReport(f));
        return false;
    }
    InstallPreviewModel model;
    model.caption = CarSetPreview::tr("Gridwerk - Load a car set");
    model.title = qsPath(set.filename());
    int changes = 0;
    for (const gw::CarSetPreviewItem& item : items) {
        InstallPreviewRow row;
        row.what =
            CarSetPreview::tr("car %1 (%2)").arg(item.row).arg(qs(gw::TeamTable::text(item.row)));
        row.change = item.changes ? CarSetPreview::tr("the set's picture")
                                  : CarSetPreview::tr("the same picture (unchanged)");
        row.picture = QImage::fromData(reinterpret_cast<const uchar*>(item.bytes.data()),
                                       int(item.bytes.size()));
        // Counts only the differing pictures; the sum fills %n in the facts below.
        changes += item.changes ? 1 : 0;
        model.rows.push_back(std::move(row));
    }
    // tr puts the count in for %n and picks the plural form, then arg fills %1 with the folder:
    // with 3 changes the last sentence begins "3 of the twelve differ".
    model.facts =
        CarSetPreview::tr(
            "A car set holds the twelve car pictures. Loading it writes them over the "
            "car pictures in %1; the game's archive changes when the cars are then "
            "inserted (INSERT ALL).\n%n of the twelve differ from the pictures there now.",
            nullptr, changes)
            .arg(qsPath(context.paths().toHost(context.state().gamePaths().CarDir)));
    // front() on an empty list is undefined, hence the test.
    if (!model.rows.empty()) {
        model.picture = model.rows.front().picture;
    }
    model.actionCaption = CarSetPreview::tr("&LOAD CARSET");
    model.failureIntro = CarSetPreview::tr("The car set was not loaded whole.");
    // `file` is copied into the callback, while `context` is held by reference and must outlive
    // the preview.
    model.install = [&context, file](bool, gw::BusyButton*) {
        gw::loadCarSet(context.paths(), context.state().gamePaths().CarDir, file, nullptr);
    };
    ModInstallPreview preview(std::move(model), &main);
    const bool loaded = preview.run();
    // Asks whether the install ran, not whether it succeeded, so `loaded` alone would not do here.
    if (preview.installRan()) {
        // Also after a failure part way: the pictures written so far are the set's.
        try {
            main.cars().selectTeamRow(context.state().selection().TeamIndex);
        } catch (const gw::Failure& f) {
            showMessage(&main, failureReport(f));
        }
    }
    return loaded;
}

} // namespace gw::ui
