// The SOUND tab's handlers: showing a sound's bank record, INSERT SETTINGS, REPLACE and PLAY.
// The reading, converting and writing are the core's; these move texts between the controls
// and the core and show what went wrong.

#include "platform/failure.h"
#include "sounds/sound_bank.h"
#include "sounds/sound_replacement.h"
#include "sounds/sound_settings.h"
#include "sounds/wave_facts.h"
#include "state/game_paths.h"
#include "ui/cars_page.h"
#include "ui/chooser_procedures.h"
#include "ui/editor_context.h"
#include "ui/file_chooser.h"
#include "ui/frm_main.h"
#include "ui/frm_main_sound_panel.h"
#include "ui/message_box.h"
#include "ui/qt_text.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace gw::ui {

const QString kSoundFileMessage =
    "An Error has occured. Usually because the file you selected is not in the "
    "f1rs\\f1datab\\Resson\\ directory";

int selectedSoundRow(const frmMain& w) {
    const QListWidgetItem* item = w.lstSounds->currentItem();
    if (item == nullptr || !item->isSelected()) {
        return -1;
    }
    return w.lstSounds->row(item);
}

gw::SoundPanel readSoundPanel(const frmMain& w) {
    gw::SoundPanel p;
    p.size = ss(w.txtSndSize->text());
    p.loopStart = ss(w.txtSndStart->text());
    p.loopEnd = ss(w.txtSndEnd->text());
    p.looped = ss(w.txtSndLooped->text());
    p.volume = ss(w.txtSndVol->text());
    p.storedRow = w.cboSndUsed->currentIndex();
    p.rateRow = w.cboSndRate->currentIndex();
    p.channelsRow = w.cboSndChan->currentIndex();
    p.bitsRow = w.cboSndReso->currentIndex();
    return p;
}

void showSoundPanel(frmMain& w, const gw::SoundPanel& p) {
    w.txtSndSize->setText(qs(p.size));
    w.txtSndStart->setText(qs(p.loopStart));
    w.txtSndEnd->setText(qs(p.loopEnd));
    w.txtSndLooped->setText(qs(p.looped));
    w.txtSndVol->setText(qs(p.volume));
    w.cboSndUsed->setCurrentIndex(p.storedRow);
    w.cboSndRate->setCurrentIndex(p.rateRow);
    w.cboSndChan->setCurrentIndex(p.channelsRow);
    w.cboSndReso->setCurrentIndex(p.bitsRow);
}

namespace {

QString soundCaption(int row) {
    return qs(std::string(gw::soundName(row)));
}

} // namespace

} // namespace gw::ui

void frmMain::lstSounds_Click() {
    ReadSoundRecord();
}

void frmMain::ReadSoundRecord() {
    const int row = gw::ui::selectedSoundRow(*this);
    if (row < 0) {
        return;
    }
    gw::EditorState& st = ctx_.state();
    try {
        const gw::SoundEntry e = gw::loadSoundRow(ctx_.paths(), st, row);
        gw::ui::showSoundPanel(*this, gw::panelFromEntry(e, gw::ui::readSoundPanel(*this)));
        const std::string name(gw::soundName(row));
        const std::int64_t actual =
            gw::waveSizeExcludingHeader(ctx_.paths().file(gw::soundWaveName(st.DataDir, name)));
        txtSndSizeA->setText(QString::number(actual));
        cmdSndPlay->setText("PLAY - " + gw::ui::soundCaption(row));
        cmdReplace->setText("REPLACE - " + gw::ui::soundCaption(row));
    } catch (const gw::Failure&) {
        gw::ui::showMessage(this, gw::ui::kSoundFileMessage);
    }
}

void frmMain::WriteSoundSettings() {
    const int row = gw::ui::selectedSoundRow(*this);
    if (row >= 0) {
        gw::writeSoundSettings(ctx_.paths(), ctx_.state(), row, gw::ui::readSoundPanel(*this));
    }
    cars_->focusHolder().setFocus();
}

void frmMain::cmdSndInsert_Click() {
    try {
        WriteSoundSettings();
    } catch (const gw::Failure& f) {
        // The core converts every box before it opens the bank, so the bank is as it was.
        gw::ui::showMessage(this, gw::ui::qs(gw::errorReport(f)));
        cars_->focusHolder().setFocus();
    }
}

void frmMain::cmdReplace_Click() {
    if (gw::ui::selectedSoundRow(*this) < 0) {
        cars_->focusHolder().setFocus();
        return;
    }
    gw::ui::ChooserRequest request{gw::ui::ChooserMode::OpenSound,
                                   gw::ui::filePattern(gw::ui::ChooserMode::OpenSound),
                                   "Select Replacement SOUND", gw::ImageSlot::None,
                                   [this](gw::ui::FileChooser& c) { replaceSound(c); }};
    chooser().open(std::move(request));
    ReadSoundRecord();
    cars_->focusHolder().setFocus();
}

void frmMain::replaceSound(gw::ui::FileChooser& chooser) {
    gw::SoundPanel panel = gw::ui::readSoundPanel(*this);
    try {
        // No box follows the choice of 44100: an empty message would tell the user nothing.
        gw::replaceSound(ctx_.paths(), ctx_.state(), gw::ui::selectedSoundRow(*this),
                         chooser.chosenFile(), chkAutoInsert->isChecked(), chooser.waveDetails(),
                         panel);
        gw::ui::showSoundPanel(*this, panel);
        chooser.refreshFiles();
        cars_->focusHolder().setFocus();
    } catch (const gw::Failure& f) {
        // What was done before the failure stays done: the panel's updates and the copy.
        gw::ui::showSoundPanel(*this, panel);
        chooser.refreshFiles();
        gw::ui::showMessage(&chooser, gw::ui::qs(gw::errorReport(f)));
    }
}

void frmMain::cmdSndPlay_Click() {
    const int row = gw::ui::selectedSoundRow(*this);
    if (row >= 0) {
        const gw::FileRef wave = ctx_.paths().file(
            gw::soundWaveName(ctx_.state().DataDir, std::string(gw::soundName(row))));
        // The player stays silent on a file it cannot open, so a missing wave, one that
        // cannot be read and one without a single sample byte are caught here.
        bool playable = false;
        try {
            playable = gw::inspectWave(wave).sizeExcludingHeader > 0;
        } catch (const gw::Failure&) {
        }
        if (!playable) {
            gw::ui::showMessage(this, gw::ui::kSoundFileMessage);
            return;
        }
        // What the player finds only while loading (a file that is no wave) comes later.
        MMControl1->setUnplayableHandler(
            [this](const QString&) { gw::ui::showMessage(this, gw::ui::kSoundFileMessage); });
        MMControl1->play(gw::ui::qs(wave.host.string()));
    }
    cars_->focusHolder().setFocus();
}
