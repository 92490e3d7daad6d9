// The chooser's sound procedure: OPEN in "&OPEN SOUND" mode puts the chosen wave in place of
// the selected bank 0 sound, through the core's replacement steps.

#include "platform/failure.h"
#include "sounds/sound_replacement.h"
#include "ui/editor_context.h"
#include "ui/frm_files.h"
#include "ui/frm_files_lists.h"
#include "ui/frm_main.h"
#include "ui/frm_main_sound_panel.h"
#include "ui/message_box.h"
#include "ui/qt_text.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

void frmfiles::ReplaceSound() {
    if (main_ == nullptr) {
        return;
    }
    frmMain& m = *main_;
    const gw::WaveDetailTexts details{
        gw::ui::ss(lblSndSize->text()), gw::ui::ss(lblSndRate->text()),
        gw::ui::ss(lblSndChan->text()), gw::ui::ss(lblSndReso->text()),
        gw::ui::ss(lblStatus->text())};
    gw::SoundPanel panel = gw::ui::readSoundPanel(m);
    try {
        // No box follows the choice of 44100: an empty message would tell the user nothing.
        gw::replaceSound(ctx_.paths(), ctx_.state(), gw::ui::selectedSoundRow(m), ChosenFile(),
                         m.chkAutoInsert->isChecked(), details, panel);
        gw::ui::showSoundPanel(m, panel);
        File1->refresh();
        m.cmdDummy->setFocus();
    } catch (const gw::Failure& f) {
        // What was done before the failure stays done: the panel's updates and the copy.
        gw::ui::showSoundPanel(m, panel);
        File1->refresh();
        gw::ui::showMessage(this, gw::ui::qs(gw::errorReport(f)));
    }
}
