// NEW and SAVE of the car, track and sky pictures: each prepares the chooser for its slot,
// waits for it, and then shows the slot's pictures afresh.

#include "platform/failure.h"
#include "ui/editor_context.h"
#include "ui/frm_files.h"
#include "ui/frm_files_lists.h"
#include "ui/frm_main.h"
#include "ui/message_box.h"
#include "ui/qt_text.h"

#include <QListWidget>
#include <QPushButton>

namespace {

void prepareChooser(frmfiles& f, const QString& mode, const QString& caption) {
    f.cmd1->setText(mode);
    f.File1->setPattern("*.BMP");
    f.setWindowTitle(caption);
}

} // namespace

// NEW CAR and SAVE CAR differ only in the chooser's mode and caption.
static void openCarChooser(frmMain& w, const QString& mode, const QString& captionStart) {
    gw::EditorState& st = w.context().state();
    frmfiles& f = w.files();
    prepareChooser(f, mode, captionStart + gw::ui::qs(gw::signedDecimal(st.TeamIndex)));
    if (w.LstTeams->currentRow() >= 0)
        st.ChooserTeamIndex = static_cast<std::uint8_t>(w.LstTeams->currentRow());
    st.ImageSlot = gw::ImageSlot::Car;
    f.showModal();
}

static void openCircuitChooser(frmMain& w, const QString& mode, const QString& caption,
                               gw::ImageSlot slot) {
    frmfiles& f = w.files();
    prepareChooser(f, mode, caption);
    w.context().state().ImageSlot = slot;
    f.showModal();
    w.SelectCircuit();
    w.cmdDummy->setFocus();
}

void frmMain::Command1_Click() {
    openCarChooser(*this, "&OPEN", "Select Replacement Car bitmap for image ");
    try {
        // Selecting the row runs SelectTeam, which reloads a replaced picture from its file.
        selectTeamRow(ctx_.state().ChooserTeamIndex);
    } catch (const gw::Failure& e) {
        showTeamFailure(e);
    }
    cmdDummy->setFocus();
}

void frmMain::Command4_Click() {
    openCarChooser(*this, "&SAVE", "Save Current CAR Image ");
    try {
        // Selecting the row runs SelectTeam, which reloads a replaced picture from its file.
        selectTeamRow(ctx_.state().ChooserTeamIndex);
    } catch (const gw::Failure& e) {
        showTeamFailure(e);
    }
    cmdDummy->setFocus();
}

void frmMain::cmdNewTrack_Click() {
    openCircuitChooser(*this, "&OPEN", "Select Replacement TRACK bitmap", gw::ImageSlot::Track);
}

void frmMain::cmdSaveTrack_Click() {
    openCircuitChooser(*this, "&SAVE", "Save Current Track Image", gw::ImageSlot::Track);
}

void frmMain::cmdNewSky_Click() {
    openCircuitChooser(*this, "&OPEN", "Select Replacement SKY bitmap", gw::ImageSlot::Sky);
}

void frmMain::cmdSaveSky_Click() {
    openCircuitChooser(*this, "&SAVE", "Save Current SKY Image", gw::ImageSlot::Sky);
}

void frmMain::setupPictureButtons() {
    for (QPushButton* b : {Command1, Command4, cmdNewTrack, cmdSaveTrack, cmdNewSky, cmdSaveSky})
        b->setEnabled(true);
}
