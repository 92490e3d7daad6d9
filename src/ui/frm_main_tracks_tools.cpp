// The tracks tab's tools: INSERT, EXTRACT and EXTRACT ALL run f1tradv.exe in the circuits
// folder through the tool runner, flashing the pressed button meanwhile.

#include "tracks/track_tool_steps.h"
#include "ui/button_busy.h"
#include "ui/editor_context.h"
#include "ui/frm_main.h"
#include "ui/message_box.h"
#include "ui/qt_text.h"

#include <QListWidget>
#include <QPushButton>

namespace {

const char* const kNoCircuit = "No circuit selected. Select a circuit in the list first";

// One message for a run that failed (f1tradv.exe missing or not startable, or stopped by
// the user after the time limit), naming the tool and where it was looked for; the action
// stops there.
void reportTrackToolFailure(QWidget* parent, const std::string& circuitsDir, const gw::Failure& f) {
    const std::string tool = circuitsDir + "\\f1tradv.exe";
    const std::string what = f.number() == gw::err::DeviceIO
                                 ? "The track tool " + tool + " was stopped before it finished."
                                 : "The track tool f1tradv.exe could not be run from " + tool + ".";
    gw::ui::showMessage(parent, gw::ui::qs(what + "\n\n" + gw::errorReport(f)));
}

} // namespace

void frmMain::setupTrackTools() {
    for (QPushButton* b : {cmdInsertT, cmdExtractt, cmdExtractAll}) {
        b->setEnabled(true);
    }
}

void frmMain::cmdInsertT_Click() {
    cmdDummy->setFocus();
    if (!picTrack->hasPicture()) {
        gw::ui::showMessage(this, "No image selected. Open a Track bitmap first");
        return;
    }
    const int row = lstTrack->currentRow();
    if (row < 0) {
        gw::ui::showMessage(this, kNoCircuit);
        return;
    }
    gw::ui::ButtonBusy busy(cmdInsertT);
    try {
        gw::insertTrack(ctx_.runner(), ctx_.state(), row, &busy);
    } catch (const gw::Failure& f) {
        reportTrackToolFailure(this, ctx_.state().CircuitsDir, f);
        return;
    }
    lstTrack->setFocus();
}

void frmMain::cmdExtractt_Click() {
    cmdDummy->setFocus();
    ExtractTracks();
}

void frmMain::ExtractTracks() {
    if (lstTrack->currentRow() < 0) {
        gw::ui::showMessage(this, kNoCircuit);
        return;
    }
    gw::ui::ButtonBusy busy(cmdExtractt);
    try {
        gw::extractTrack(ctx_.runner(), ctx_.state(), lstTrack->currentRow(), &busy);
    } catch (const gw::Failure& f) {
        reportTrackToolFailure(this, ctx_.state().CircuitsDir, f);
        return;
    }
    SelectCircuit();
}

void frmMain::cmdExtractAll_Click() {
    cmdDummy->setFocus();
    gw::ui::ButtonBusy busy(cmdExtractAll);
    try {
        gw::extractAllTracks(ctx_.runner(), ctx_.state(), &busy, [this](int row) {
            lstTrackSelectRan_ = false;
            lstTrack->setCurrentRow(row);
            if (!lstTrackSelectRan_) {
                SelectCircuit();
            }
        });
    } catch (const gw::Failure& f) {
        reportTrackToolFailure(this, ctx_.state().CircuitsDir, f);
        return;
    }
    lstTrack->setFocus();
}
