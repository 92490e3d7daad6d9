/*
 * Builds the game paths of the files the editor works on and, in the other direction, finds which
 * role a given path has. keptGameFiles and roleOfGameFile build their paths with the same helpers,
 * so a change to a helper reaches both. Roles are found by comparing whole path texts with
 * sameFileName, so a differently written path to the same file does not match.
 */
#include "install/game_files.h"

#include "install/circuit_table.h"
#include "install/sound_table.h"
#include "state/game_paths.h"

#include <algorithm>

namespace gw {

bool sameFileName(std::string_view a, std::string_view b) noexcept {
    // The sizes are compared first because this form of std::equal would read past the end of a
    // shorter `b`. Only A to Z are folded, whatever the locale.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
               return lower(x) == lower(y);
           });
}

// Adds no separator, so `carDir` must already end with its backslash.
std::string carArchivePath(const std::string& carDir) {
    return carDir + "F1tdc.gar";
}

const std::vector<std::string>& keptGameFiles() {
    // Built on the first call and kept, so the returned reference stays valid for later calls.
    static const std::vector<std::string> paths = [] {
        std::vector<std::string> out;
        const std::string carDir = carDirFromGameDir("");
        const std::string data = dataDirFromCarDir(carDir);
        out.push_back(bankPath(data));
        for (std::string_view name : SoundTable::names)
            out.push_back(soundWaveName(data, std::string(name)));
        out.push_back(soundIniPathFromCarDir(carDir));
        out.push_back(carArchivePath(carDir));
        return out;
    }();
    return paths;
}

std::vector<std::string> circuitPictureFiles(const std::string& circuitsDir) {
    std::vector<std::string> out;
    // Each circuit adds its track, then its sky: circuit 3 fills indexes 4 and 5.
    for (int n = 1; n <= CircuitTable::kRows; ++n) {
        out.push_back(circuitPicturePath(circuitsDir, trackFileName(n)));
        out.push_back(circuitPicturePath(circuitsDir, skyFileName(n)));
    }
    return out;
}

GameFileRole roleOfGameFile(const std::string& gameFolder, const std::string& gamePath) {
    using Kind = GameFileRole::Kind;
    const std::string carDir = carDirFromGameDir(gameFolder);
    const std::string data = dataDirFromCarDir(carDir);
    if (sameFileName(gamePath, bankPath(data)))
        return {Kind::Bank, std::nullopt};
    if (sameFileName(gamePath, soundIniPathFromCarDir(carDir)))
        return {Kind::SoundOptions, std::nullopt};
    if (sameFileName(gamePath, carArchivePath(carDir)))
        return {Kind::CarArchive, std::nullopt};
    for (int row = 0; row < SoundTable::rowCount; ++row)
        if (sameFileName(gamePath, soundWaveName(data, std::string(SoundTable::names[row]))))
            return {Kind::Wave, row};
    return {};
}

} // namespace gw
