#pragma once
// The game files the editor writes, where each lives in an installation and what each is:
// the one list the backups keep originals of and the front ends read a restored file by.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gw {

/// Equal texts when letter case is ignored (ASCII), as Windows compares file names.
bool sameFileName(std::string_view a, std::string_view b) noexcept;

/// The car archive the insertions write: CarDir + "F1tdc.gar".
std::string carArchivePath(const std::string& carDir);

/// Every game file whose original the editor keeps, relative to the game folder (game form,
/// "f1datab\resson\bnk_0.bnm"): the bank, the thirty waves, the sound options and the car
/// archive. The circuits' pictures are kept by circuit instead (circuitPictureFiles). A file
/// not on this list is none of the editor's. Never fails.
const std::vector<std::string>& keptGameFiles();

/// The game-form paths of every circuit's track and sky pictures in `circuitsDir`, circuit 1's
/// first. Never fails.
std::vector<std::string> circuitPictureFiles(const std::string& circuitsDir);

/// What one of the kept game files is to the editor.
struct GameFileRole {
    enum class Kind { Bank, Wave, SoundOptions, CarArchive, Other };
    Kind kind = Kind::Other;
    /// For a wave: the row of the sound whose wave it is (the first of the rows sharing it).
    std::optional<int> waveRow;
};

/// The role of `gamePath` (game form, letter case not counting) in the installation whose game
/// folder is `gameFolder` (game form, ending in a backslash). Other for any other file. Never
/// fails.
GameFileRole roleOfGameFile(const std::string& gameFolder, const std::string& gamePath);

} // namespace gw
