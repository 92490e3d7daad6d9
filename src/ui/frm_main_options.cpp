// The game's sound options on the CARS tab: read at start-up into cboFade, cboVolCar and
// cboMusic, and written back by INSERT SOUND OPTIONS. Every case the file or the lists leave
// open is reported and leaves the file as it was.

#include "sounds/sound_options.h"
#include "ui/editor_context.h"
#include "ui/frm_main.h"
#include "ui/message_box.h"
#include "ui/qt_text.h"

#include <QComboBox>
#include <QPushButton>
#include <QStringList>
#include <optional>
#include <string>

// Loads the options into the shared editor state, turns each value into a list row and selects it.
// A failed read returns before the lists are touched.
void frmMain::ReadSoundOptions() {
    gw::EditorState& st = ctx_.state();
    try {
        gw::readSoundOptions(ctx_.paths(), st);
    } catch (const gw::Failure& f) {
        gw::ui::showMessage(
            nullptr, "The game's sound options could not be read, so the Current Sound Options "
                     "show no values. INSERT SOUND OPTIONS will not change the file until it "
                     "can be read.\n\n" +
                         gw::ui::qs(gw::errorReport(f)));
        return;
    }
    const gw::ListChoice music = gw::musicChoice(st.MusicOnOff);
    const gw::ListChoice satur = gw::saturChoice(st.DistSatur);
    const gw::ListChoice fade = gw::fadeChoice(st.DistFade);
    // A value without a matching row becomes -1, which a QComboBox takes as no selection.
    // Command3_Click later sees that index and passes on "nothing chosen" instead of a text.
    cboMusic->setCurrentIndex(music.row.value_or(-1));
    cboVolCar->setCurrentIndex(satur.row.value_or(-1));
    cboFade->setCurrentIndex(fade.row.value_or(-1));
    // The notes are gathered first, so two values out of range give one message with two lines,
    // not two messages in a row.
    QStringList notes;
    if (satur.outOfRange) {
        notes << QString("%1 is %2 in the game's file; the list goes up to %3.")
                     .arg(gw::ui::qs(std::string(gw::kSaturLabel)))
                     .arg(st.DistSatur)
                     .arg(gw::kSaturMax);
    }
    if (fade.outOfRange) {
        notes << QString("%1 is %2 in the game's file; the list goes up to %3.")
                     .arg(gw::ui::qs(std::string(gw::kFadeLabel)))
                     .arg(st.DistFade)
                     .arg(gw::kFadeMax);
    }
    if (!notes.isEmpty()) {
        gw::ui::showMessage(nullptr, notes.join("\n") +
                                         "\n\nThat list shows no value; choose one before "
                                         "pressing INSERT SOUND OPTIONS.");
    }
}

// Passes the three choices to the core together with the editor state. Only gw::Failure is handled
// here; another kind of exception would leave the function.
void frmMain::Command3_Click() {
    const auto selected = [](QComboBox* c) -> std::optional<std::string> {
        // An index below 0 means that no entry is selected. Returning nullopt keeps that case
        // apart from an entry whose text is empty.
        if (c->currentIndex() < 0) {
            return std::nullopt;
        }
        return gw::ui::ss(c->currentText());
    };
    try {
        gw::writeSoundOptions(ctx_.paths(), ctx_.state(), selected(cboMusic), selected(cboVolCar),
                              selected(cboFade));
    } catch (const gw::Failure& f) {
        gw::ui::showMessage(this, "The sound options were not written; the game's file is "
                                  "unchanged.\n\n" +
                                      gw::ui::qs(gw::errorReport(f)));
    }
    // The handler above does not return, so the focus moves to cmdDummy after a successful write
    // and after a reported failure alike.
    cmdDummy->setFocus();
}
