// NEW and SAVE of the car, track and sky pictures: each prepares the chooser for its slot,
// waits for it, and then shows the slot's pictures afresh.

#include "platform/failure.h"
#include "ui/chooser_procedures.h"
#include "ui/editor_context.h"
#include "ui/file_chooser.h"
#include "ui/frm_main.h"
#include "ui/message_box.h"
#include "ui/qt_text.h"

#include <QListWidget>
#include <QPushButton>

// NEW CAR and SAVE CAR differ only in the chooser's mode and caption.
static void openCarChooser(frmMain& w, gw::ui::ChooserMode mode, const QString& captionStart) {
    gw::EditorState& st = w.context().state();
    const QString caption = captionStart + gw::ui::qs(gw::signedDecimal(st.TeamIndex));
    if (w.LstTeams->currentRow() >= 0)
        st.ChooserTeamIndex = static_cast<std::uint8_t>(w.LstTeams->currentRow());
    w.chooser().open(
        gw::ui::pictureRequest(mode, gw::ImageSlot::Car, caption, w.context(), w.picCar));
}

void frmMain::Command1_Click() {
    openCarChooser(*this, gw::ui::ChooserMode::OpenPicture,
                   "Select Replacement Car bitmap for image ");
    try {
        // Selecting the row runs SelectTeam, which reloads a replaced picture from its file.
        selectTeamRow(ctx_.state().ChooserTeamIndex);
    } catch (const gw::Failure& e) {
        showTeamFailure(e);
    }
    cmdDummy->setFocus();
}

void frmMain::Command4_Click() {
    openCarChooser(*this, gw::ui::ChooserMode::SavePicture, "Save Current CAR Image ");
    try {
        // Selecting the row runs SelectTeam, which reloads a replaced picture from its file.
        selectTeamRow(ctx_.state().ChooserTeamIndex);
    } catch (const gw::Failure& e) {
        showTeamFailure(e);
    }
    cmdDummy->setFocus();
}

void frmMain::setupPictureButtons() {
    for (QPushButton* b : {Command1, Command4})
        b->setEnabled(true);
}
