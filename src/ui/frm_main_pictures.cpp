// NEW and SAVE of the car, track and sky pictures: each prepares the chooser for its slot,
// waits for it, and then shows the slot's pictures afresh.

#include "platform/failure.h"
#include "ui/frm_files.h"
#include "ui/frm_files_lists.h"
#include "ui/frm_main.h"
#include "ui/message_box.h"
#include "ui/module1.h"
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
    gw::EditorState& st = Module1::state();
    frmfiles& f = w.files();
    prepareChooser(f, mode, captionStart + gw::ui::qs(gw::signedDecimal(st.TeamIndex)));
    if (w.LstTeams->currentRow() >= 0)
        st.ChooserTeamIndex = static_cast<std::uint8_t>(w.LstTeams->currentRow());
    st.ImageSlot = 1;
    f.showModal();
}

static void openCircuitChooser(frmMain& w, const QString& mode, const QString& caption,
                               std::uint8_t slot) {
    frmfiles& f = w.files();
    prepareChooser(f, mode, caption);
    Module1::state().ImageSlot = slot;
    f.showModal();
    w.SelectCircuit();
    w.cmdDummy->setFocus();
}

void frmMain::Command1_Click() {
    openCarChooser(*this, "&OPEN", "Select Replacement Car bitmap for image ");
    try {
        // Selecting the row runs SelectTeam, which reloads a replaced picture from its file.
        selectTeamRow(Module1::state().ChooserTeamIndex);
    } catch (const gw::Failure& e) {
        showTeamFailure(e);
    }
    cmdDummy->setFocus();
}

void frmMain::Command4_Click() {
    openCarChooser(*this, "&SAVE", "Save Current CAR Image ");
    try {
        // Selecting the row runs SelectTeam, which reloads a replaced picture from its file.
        selectTeamRow(Module1::state().ChooserTeamIndex);
    } catch (const gw::Failure& e) {
        showTeamFailure(e);
    }
    cmdDummy->setFocus();
}

void frmMain::cmdNewTrack_Click() {
    openCircuitChooser(*this, "&OPEN", "Select Replacement TRACK bitmap", 2);
}

void frmMain::cmdSaveTrack_Click() {
    openCircuitChooser(*this, "&SAVE", "Save Current Track Image", 2);
}

void frmMain::cmdNewSky_Click() {
    openCircuitChooser(*this, "&OPEN", "Select Replacement SKY bitmap", 3);
}

void frmMain::cmdSaveSky_Click() {
    openCircuitChooser(*this, "&SAVE", "Save Current SKY Image", 3);
}

void frmMain::setupPictureButtons() {
    for (QPushButton* b : {Command1, Command4, cmdNewTrack, cmdSaveTrack, cmdNewSky, cmdSaveSky})
        b->setEnabled(true);
}
