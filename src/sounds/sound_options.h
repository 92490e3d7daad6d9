#pragma once
// The game's sound options file Snd_cpa.ini: three values on lines 5, 7 and 8 of a text of
// 18 lines. The reader cuts each value after its key's length without comparing the key;
// the writer rewrites lines 1 to 18 with CRLF, keeps any lines after the 18th, and replaces
// the file in one rename so that a failure never leaves it shortened.

#include "state/editor_state.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gw {

class HostPaths;

inline constexpr int kMusicLine = 5;
inline constexpr int kSaturLine = 7;
inline constexpr int kFadeLine = 8;
inline constexpr std::string_view kMusicKey = "CD_ON_OFF=";
inline constexpr std::string_view kSaturKey = "SXD_DIST_SATUR=";
inline constexpr std::string_view kFadeKey = "SXD_DIST_FADE=";

/// The lists' entries: cboMusic "ON", "OFF"; cboVolCar "1" to kSaturMax; cboFade "1" to
/// kFadeMax.
inline constexpr std::array<std::string_view, 2> kMusicEntries{"ON", "OFF"};
inline constexpr int kSaturMax = 10;
inline constexpr int kFadeMax = 100;

/// The lists' labels, which name them in messages.
inline constexpr std::string_view kMusicLabel = "Music during Loading of tracks";
inline constexpr std::string_view kSaturLabel = "Volume of Other Car Engines";
inline constexpr std::string_view kFadeLabel = "Distance other Cars Engines can be heard";

/// Which row a list shows for a value read from the file. `row` is nullopt when the list is
/// left without a selection; `outOfRange` tells that the value is a number above the list's
/// last entry (a value the user should be told about), as opposed to 0 or a text that is
/// simply not an entry.
struct ListChoice {
    std::optional<int> row;
    bool outOfRange = false;
    friend bool operator==(const ListChoice&, const ListChoice&) = default;
};

/// "ON" row 0, "OFF" row 1, exactly (letter case counts); anything else no row. Never fails.
ListChoice musicChoice(std::string_view music);
/// 1 to 10 give rows 0 to 9; 0 no row; above 10 no row and outOfRange. Never fails.
ListChoice saturChoice(int value);
/// 1 to 100 give rows 0 to 99; 0 no row; above 100 no row and outOfRange. Never fails.
ListChoice fadeChoice(int value);

/// The lines of a text, split at LF with a CR before it dropped; a final line break ends the
/// last line rather than starting an empty one. Commas and quotes are ordinary. Never fails.
std::vector<std::string> splitIniLines(std::string_view text);

/// ReadSoundOptions: reads the file of state.gamePaths().SoundIniPath, puts lines 1 to 18 into
/// state.soundOptions().SoundIniLines[0..17], MusicOnOff from line 5, DistSatur and DistFade from
/// the numbers at the start of lines 7 and 8 (no number gives 0, halves round to even). Returns
/// every line of the file, those after the 18th included. Throws Failure
/// err::FileNotFound/err::PathNotFound for a missing file, err::PathFileAccess for one that is not
/// a regular file or is over kSmallTextFileLimit bytes (refused unread), err::PastEnd for fewer
/// than 18 lines or a line 5, 7 or 8 shorter than its key, err::Overflow for a value above 255;
/// the values set before the failure keep their new contents.
std::vector<std::string> readSoundOptions(const HostPaths& paths, EditorState& state);

/// INSERT SOUND OPTIONS: reads the file again, takes the lists' selected texts (nullopt: no
/// selection), and replaces lines 5, 7 and 8 with "CD_ON_OFF=" + music, "SXD_DIST_SATUR=" + satur
/// and "SXD_DIST_FADE=" + fade, writing lines 1 to 18 and then every later line, each with CRLF,
/// into a temporary file renamed over the original; the file's original is kept among the
/// installation's backups before (unless kept already) and what was written noted after. Throws the
/// failure of keeping the original (err::DiskFull, err::PermissionDenied, err::TypeMismatch, ...),
/// err::FileNotFound/err::PathNotFound/err::PastEnd as the reader for a missing or short file or a
/// line 5, 7 or 8 shorter than its key, err::InvalidArgument naming the list that has no selection,
/// err::TypeMismatch for a volume or distance that is not a number, err::Overflow for music other
/// than "ON"/"OFF", volume outside 1 to 10 or distance outside 1 to 100, or the writer's failure;
/// in every case the file stays as it was.
void writeSoundOptions(const HostPaths& paths, EditorState& state, std::optional<std::string> music,
                       std::optional<std::string> satur, std::optional<std::string> fade);

} // namespace gw
