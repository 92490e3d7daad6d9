// The cars tab's tool buttons: EXTRACT ALL, INSERT (with the 24-bit conversion) and INSERT
// ALL, each flashing while the car tool works.

#include "backup/backup_store.h"
#include "cars/car_tool_steps.h"
#include "install/team_table.h"
#include "platform/failure.h"
#include "tools/tool_runner.h"
#include "ui/button_busy.h"
#include "ui/cars_page.h"
#include "ui/editor_context.h"
#include "ui/failure_text.h"
#include "ui/insert_options_box.h"
#include "ui/message_box.h"
#include "ui/picture_box.h"
#include "ui/qt_text.h"

#include <QCoreApplication>
#include <QListWidget>
#include <QPushButton>
#include <chrono>
#include <optional>

namespace gw::ui {

namespace {

const char* const kCarToolsMessage = QT_TRANSLATE_NOOP(
    "CarsPage",
    "An error has occured whilst trying to perform this task. Its likely that you havent "
    "extracted the required files into the f1datab/voitures/ directory. Make sure you have "
    "extracted the contents of  'f1rstex.zip'  into the mentioned directory");

// A user who confirms while the converter is still writing would lose the conversion; give a
// converter that is nearly done this long to finish before its output is looked for.
constexpr std::chrono::seconds kConverterGrace{10};

} // namespace

void CarsPage::onExtractAllCarsClicked() {
    focusHolder_->setFocus();
    try {
        ButtonBusy busy(extractAllCarsButton_);
        gw::extractAllCars(ctx_.runner(), ctx_.state(), &busy);
        selectTeamRow(0);
    } catch (const gw::Failure&) {
        showMessage(window(), tr(kCarToolsMessage));
    }
}

// Converts the shown car (TeamIndex, CarFile) with the chosen options, lets the user say when
// the converter is done, and inserts the converted picture while INSERT flashes.
void CarsPage::convertAndInsertShownCar() {
    auto waitForUser = [this](gw::ChildProcess& converter) {
        showMessage(window(), tr("Once Conversion is Completed then click OK to Insert into Game"));
        const auto until = std::chrono::steady_clock::now() + kConverterGrace;
        while (!converter.waitFor(std::chrono::milliseconds(20)) &&
               std::chrono::steady_clock::now() < until) {
            ctx_.toolWait().pump();
        }
    };
    // The converted picture is shown as soon as it has taken the picture's place, while the
    // insert runs; one that cannot be shown is said after the insert, which goes on.
    std::optional<gw::Failure> notShown;
    auto showConverted = [this, &notShown] {
        const gw::EditorState& st = ctx_.state();
        try {
            carPicture_->load(ctx_.paths().file(
                gw::carPicturePath(st.gamePaths().CarDir, st.selection().CarFile)));
            carPicture_->repaint();
        } catch (const gw::Failure& f) {
            notShown = f;
        }
    };
    ButtonBusy busy(insertCarButton_);
    gw::insertConvertedCar(ctx_.runner(), ctx_.paths(), ctx_.state(),
                           insertOptions_->convertOptions(), waitForUser, &busy, showConverted);
    if (notShown) {
        showTeamFailure(*notShown);
    }
}

void CarsPage::onInsertCarClicked() {
    focusHolder_->setFocus();
    try {
        const int row = teamList_->currentRow();
        if (!insertOptions_->convertFirst()) {
            ButtonBusy busy(insertCarButton_);
            gw::insertCar(ctx_.runner(), ctx_.state(), row, &busy);
        } else {
            gw::selectCarRow(ctx_.state(), row);
            convertAndInsertShownCar();
        }
    } catch (const gw::BackupNotKept& f) {
        // Nothing was run: the message is the backup's, which says why and where.
        showMessage(window(), failureReport(f));
    } catch (const gw::Failure&) {
        showMessage(window(), tr(kCarToolsMessage));
    }
    focusHolder_->setFocus();
}

void CarsPage::onInsertAllCarsClicked() {
    focusHolder_->setFocus();
    try {
        if (insertOptions_->convertFirst()) {
            // Only the car shown is converted and inserted, and INSERT is the button that
            // flashes.
            convertAndInsertShownCar();
        } else {
            ButtonBusy busy(insertAllCarsButton_);
            gw::insertAllCars(ctx_.runner(), ctx_.state(), &busy,
                              [this](int row) { selectTeamRow(row); });
        }
    } catch (const gw::BackupNotKept& f) {
        // Nothing was run: the message is the backup's, which says why and where.
        showMessage(window(), failureReport(f));
    } catch (const gw::Failure&) {
        showMessage(window(), tr(kCarToolsMessage));
    }
    focusHolder_->setFocus();
}

} // namespace gw::ui
