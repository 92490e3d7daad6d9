#pragma once
// The SOUND tab's settings panel as the core sees it: reading the controls into a SoundPanel
// and showing one again. Shared by the tab's handlers and by the chooser's ReplaceSound.

#include "sounds/sound_settings.h"

#include <QString>

class frmMain;

namespace gw::ui {

/// The message of a sound whose bank or wave cannot be used (the sound list and PLAY).
extern const QString kSoundFileMessage;

/// The selected row of lstSounds, -1 when no row is selected (a current row that is not
/// selected counts as none).
int selectedSoundRow(const frmMain& w);

/// The boxes' texts as typed and the lists' selected rows.
gw::SoundPanel readSoundPanel(const frmMain& w);

/// Puts the panel's texts into the boxes and selects the lists' rows (-1 clears a list).
void showSoundPanel(frmMain& w, const gw::SoundPanel& panel);

} // namespace gw::ui
