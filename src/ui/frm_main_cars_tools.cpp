// The cars tab's tool buttons: EXTRACT ALL, INSERT (with the 24-bit conversion), INSERT ALL,
// and the car set buttons that open the chooser.

#include "cars/car_tool_steps.h"
#include "platform/failure.h"
#include "tools/tool_runner.h"
#include "ui/button_busy.h"
#include "ui/chooser_procedures.h"
#include "ui/editor_context.h"
#include "ui/file_chooser.h"
#include "ui/frm_main.h"
#include "ui/message_box.h"
#include "ui/qt_text.h"
#include "ui/ui_tool_wait.h"

#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <chrono>

namespace {

const QString kCarToolsMessage =
    "An error has occured whilst trying to perform this task. Its likely that you havent "
    "extracted the required files into the f1datab/voitures/ directory. Make sure you have "
    "extracted the contents of  'f1rstex.zip'  into the mentioned directory";

// A user who confirms while the converter is still writing would lose the conversion; give
// a converter that is nearly done this long to finish before its output is looked for.
constexpr std::chrono::seconds kConverterGrace{10};

} // namespace

void frmMain::setupCarsTools() {
    for (QPushButton* b : {Command2, cmdExtract, cmdInsertAll, cmdNewCarset, cmdSaveCarset})
        b->setEnabled(true);
}

void frmMain::cmdExtract_Click() {
    cmdDummy->setFocus();
    try {
        gw::ui::ButtonBusy busy(cmdExtract);
        gw::extractAllCars(ctx_.runner(), ctx_.state(), &busy);
        selectTeamRow(0);
    } catch (const gw::Failure&) {
        gw::ui::showMessage(this, kCarToolsMessage);
    }
}

// Converts the shown car (TeamIndex, CarFile) with the chosen options, lets the user say when
// the converter is done, and inserts the converted picture while INSERT flashes.
static void convertAndInsertShownCar(frmMain& w) {
    gw::ui::EditorContext& ctx = w.context();
    const gw::ConvertOptions options{
        gw::ui::ss(w.cboRed->currentText()), gw::ui::ss(w.cboGrn->currentText()),
        gw::ui::ss(w.cboBlu->currentText()), gw::ui::ss(w.cboDepth->currentText())};
    auto waitForUser = [&w, &ctx](gw::ChildProcess& converter) {
        gw::ui::showMessage(&w, "Once Conversion is Completed then click OK to Insert into Game");
        const auto until = std::chrono::steady_clock::now() + kConverterGrace;
        while (!converter.waitFor(std::chrono::milliseconds(20)) &&
               std::chrono::steady_clock::now() < until)
            ctx.toolWait().pump();
    };
    gw::ui::ButtonBusy busy(w.Command2);
    gw::insertConvertedCar(ctx.runner(), ctx.paths(), ctx.state(), options, waitForUser, &busy);
}

void frmMain::Command2_Click() {
    cmdDummy->setFocus();
    try {
        const int row = LstTeams->currentRow();
        if (!optConvert->isChecked()) {
            gw::ui::ButtonBusy busy(Command2);
            gw::insertCar(ctx_.runner(), ctx_.state(), row, &busy);
        } else {
            gw::selectCarRow(ctx_.state(), row);
            convertAndInsertShownCar(*this);
        }
    } catch (const gw::Failure&) {
        gw::ui::showMessage(this, kCarToolsMessage);
    }
    cmdDummy->setFocus();
}

void frmMain::cmdInsertAll_Click() {
    cmdDummy->setFocus();
    try {
        if (optConvert->isChecked()) {
            // Only the car shown is converted and inserted, and INSERT is the button that
            // flashes.
            convertAndInsertShownCar(*this);
        } else {
            gw::ui::ButtonBusy busy(cmdInsertAll);
            gw::insertAllCars(ctx_.runner(), ctx_.state(), &busy,
                              [this](int row) { selectTeamRow(row); });
        }
    } catch (const gw::Failure&) {
        gw::ui::showMessage(this, kCarToolsMessage);
    }
    cmdDummy->setFocus();
}

void frmMain::cmdNewCarset_Click() {
    chooser().open(gw::ui::carSetRequest(gw::ui::ChooserMode::OpenCarSet, "Open new CARSET", ctx_));
    try {
        // The loaded set's picture of the row the chooser selected.
        SelectTeam();
    } catch (const gw::Failure& e) {
        showTeamFailure(e);
    }
    cmdDummy->setFocus();
}

void frmMain::cmdSaveCarset_Click() {
    chooser().open(
        gw::ui::carSetRequest(gw::ui::ChooserMode::SaveCarSet, "Save Current CARSET", ctx_));
    cmdDummy->setFocus();
}
