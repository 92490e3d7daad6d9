#pragma once
// The steps of a sound replacement that need no window: taking the chosen wave's details
// into the settings panel, copying the wave over the sound's file, and writing the settings
// into the bank. A failure stops the replacement where it happens; what was done stays done.

#include "platform/file_io.h"
#include "sounds/sound_settings.h"
#include "state/editor_state.h"

#include <functional>
#include <string>

namespace gw {

class HostPaths;
struct WaveFacts;

/// The chooser's five detail captions as they stand when OPEN is pressed: empty when the
/// file name was typed rather than clicked.
struct WaveDetailTexts {
    std::string size;       ///< lblSndSize, the size excluding the header
    std::string rate;       ///< lblSndRate
    std::string channels;   ///< lblSndChan
    std::string resolution; ///< lblSndReso
    std::string status;     ///< lblStatus, "YES" or "NO"
};

/// The captions the chooser shows for `facts`. Never fails.
WaveDetailTexts detailTextsFor(const WaveFacts& facts);

/// Takes the details into the panel in order: the size text into the size box, the storage list to
/// "Externally", then the rate (22050 or 44100), channels (1 Mono, 2 Stereo) and resolution (8, 16)
/// as numbers; a value none of its list's entries leaves that list as it was. `after44100` runs
/// right after "44100" is selected. Throws Failure err::TypeMismatch naming the caption when one of
/// the three is not a number (an empty one included); the updates made before it stay in the panel.
void applyWaveDetailsToPanel(SoundPanel& panel, const WaveDetailTexts& details,
                             const std::function<void()>& after44100 = {});

/// ReplaceSound for sound `row`: with `autoInsert`, applyWaveDetailsToPanel, and a size that does
/// not fit the record's signed 32 bits fails (err::Overflow) before anything is copied; then keeps
/// the originals of the row's wave file (also when there is none yet) and of the bank among the
/// installation's backups; then copies `chosenWave` over the row's wave file (a temporary file
/// renamed over it) and notes it; then writeSoundSettings from the panel. Throws Failure
/// err::InvalidArgument for a row outside 0 to 29 before doing anything, else the failure of the
/// step that failed (err::TypeMismatch from the details; err::Overflow for the size; the failure of
/// keeping an original, err::DiskFull, err::PermissionDenied, ..., nothing copied then;
/// err::FileNotFound/err::PathNotFound/err::PermissionDenied/... from the copy, naming the file;
/// any failure of writeSoundSettings, its description then saying that the wave was already
/// replaced and which file it is); earlier steps stay done.
void replaceSound(const HostPaths& paths, EditorState& state, int row, const FileRef& chosenWave,
                  bool autoInsert, const WaveDetailTexts& details, SoundPanel& panel,
                  const std::function<void()>& after44100 = {});

} // namespace gw
