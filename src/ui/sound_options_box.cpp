/*
 * Carries three sound options between drop-down lists and the game's file, by way of the shared
 * EditorState. The constructor makes the lists empty, fill() gives them their entries, and only
 * then can readSoundOptions() select rows in them. Writing goes the other way with the texts of
 * the chosen entries, not their row numbers. A gw::Failure from reading or writing ends here as a
 * message box, so callers need not catch it.
 */
#include "ui/sound_options_box.h"

#include "platform/failure.h"
#include "sounds/sound_options.h"
#include "ui/control_caption.h"
#include "ui/control_factory.h"
#include "ui/editor_context.h"
#include "ui/failure_text.h"
#include "ui/message_box.h"
#include "ui/qt_text.h"

#include <QComboBox>
#include <QLabel>
#include <QStringList>
#include <optional>
#include <string>

namespace gw::ui {

namespace {

namespace mw = names::main_window;

// The places of the design, in twips, each in its parent's coordinates: the frame in the
// cars tab, its controls in the frame.
constexpr struct {
    // Each rectangle is left, top, width, height. The three rows lie 390 twips apart (240, 630,
    // 1020), and each label starts 30 below its list, which centres its 240 of height on the
    // list's 300.
    TwipsRect frame{4140, 2580, 4740, 1440};
    // In the frame.
    struct {
        TwipsRect engineDistanceList{90, 240, 900, 300};
        TwipsRect engineDistanceLabel{1080, 270, 3600, 240};
        TwipsRect engineVolumeList{90, 630, 900, 300};
        TwipsRect engineVolumeLabel{1080, 660, 3600, 240};
        TwipsRect loadingMusicList{90, 1020, 900, 300};
        TwipsRect loadingMusicLabel{1080, 1050, 3600, 240};
    } inFrame;
} kLayout;

} // namespace

// The context is kept by reference and must outlive the box.
SoundOptionsBox::SoundOptionsBox(EditorContext& context, QWidget* parent)
    : QGroupBox(captionOf(mw::kSoundOptionsFrame), parent), ctx_(context) {
    named(this, mw::kSoundOptionsFrame);
    place(this, kLayout.frame);
    engineDistanceList_ = makeDropDown(this, mw::kEngineDistanceList, mw::kEngineDistanceLabel,
                                       kLayout.inFrame.engineDistanceList);
    makeLabel(this, mw::kEngineDistanceLabel, kLayout.inFrame.engineDistanceLabel);
    engineVolumeList_ = makeDropDown(this, mw::kEngineVolumeList, mw::kEngineVolumeLabel,
                                     kLayout.inFrame.engineVolumeList);
    makeLabel(this, mw::kEngineVolumeLabel, kLayout.inFrame.engineVolumeLabel);
    loadingMusicList_ = makeDropDown(this, mw::kLoadingMusicList, mw::kLoadingMusicLabel,
                                     kLayout.inFrame.loadingMusicList);
    makeLabel(this, mw::kLoadingMusicLabel, kLayout.inFrame.loadingMusicLabel);
}

std::vector<QWidget*> SoundOptionsBox::focusOrder() {
    return {engineDistanceList_, engineVolumeList_, loadingMusicList_};
}

// Meant to run once: addItems appends, so a second call would double the entries. The number lists
// start at 1, so row 0 holds "1" and a value n sits in row n - 1.
void SoundOptionsBox::fill() {
    engineDistanceList_->addItems(numberTexts(1, gw::kFadeMax));
    engineVolumeList_->addItems(numberTexts(1, gw::kSaturMax));
    loadingMusicList_->addItems(qsList(gw::kMusicEntries));
    // The lists stay without a selection until the game's values are read.
    for (QComboBox* c : {engineDistanceList_, engineVolumeList_, loadingMusicList_}) {
        // Qt selects the first entry when an empty combo box gets its items, which would look like
        // a value read from the file.
        c->setCurrentIndex(-1);
    }
}

void SoundOptionsBox::readSoundOptions() {
    gw::EditorState& st = ctx_.state();
    try {
        gw::readSoundOptions(ctx_.paths(), st);
    } catch (const gw::Failure& f) {
        showMessage(nullptr, tr("The game's sound options could not be read, so the Current Sound "
                                "Options show no values. INSERT SOUND OPTIONS will not change the "
                                "file until it can be read.\n\n") +
                                 failureReport(f));
        // The lists are left as they were, which after fill() means without a selection.
        return;
    }
    const gw::ListChoice music = gw::musicChoice(st.soundOptions().MusicOnOff);
    const gw::ListChoice satur = gw::saturChoice(st.soundOptions().DistSatur);
    const gw::ListChoice fade = gw::fadeChoice(st.soundOptions().DistFade);
    // A choice without a row becomes -1, which also clears an earlier selection, so no old value
    // stays on show as if it were the file's.
    loadingMusicList_->setCurrentIndex(music.row.value_or(-1));
    engineVolumeList_->setCurrentIndex(satur.row.value_or(-1));
    engineDistanceList_->setCurrentIndex(fade.row.value_or(-1));
    // Notes are gathered first so that two values out of range give one box with a line for each.
    // A volume of 12 against a list ending at 10, for example, is named with both numbers.
    QStringList notes;
    if (satur.outOfRange) {
        notes << QString(tr("%1 is %2 in the game's file; the list goes up to %3."))
                     .arg(qs(gw::kSaturLabel))
                     .arg(st.soundOptions().DistSatur)
                     .arg(gw::kSaturMax);
    }
    if (fade.outOfRange) {
        notes << QString(tr("%1 is %2 in the game's file; the list goes up to %3."))
                     .arg(qs(gw::kFadeLabel))
                     .arg(st.soundOptions().DistFade)
                     .arg(gw::kFadeMax);
    }
    if (!notes.isEmpty()) {
        showMessage(nullptr, notes.join("\n") +
                                 tr("\n\nThat list shows no value; choose one before pressing "
                                    "INSERT SOUND OPTIONS."));
    }
}

void SoundOptionsBox::insertSoundOptions() {
    // An absent selection is passed on as nullopt rather than as an empty text, so the writer can
    // tell which list has no choice.
    const auto selected = [](QComboBox* c) -> std::optional<std::string> {
        if (c->currentIndex() < 0) {
            return std::nullopt;
        }
        return ss(c->currentText());
    };
    try {
        // The order here is music, volume, distance, the reverse of the order on screen. All three
        // arguments have the same type, so a swap would compile and put values under the wrong
        // options.
        gw::writeSoundOptions(ctx_.paths(), ctx_.state(), selected(loadingMusicList_),
                              selected(engineVolumeList_), selected(engineDistanceList_));
    } catch (const gw::Failure& f) {
        // The lists keep the user's choices after a failure, so the same values can be tried
        // again.
        showMessage(window(), tr("The sound options were not written; the game's file is "
                                 "unchanged.\n\n") +
                                  failureReport(f));
    }
}

} // namespace gw::ui
