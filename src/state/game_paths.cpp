/*
 * Derives the game's paths by joining texts; the data, circuits and sound options paths all start
 * from the game directory that gameDirFromCarDir cuts out of CarDir.
 */
#include "state/game_paths.h"

#include <cstring>

namespace gw {

std::string carDirFromGameDir(const std::string& gameDir) {
    return gameDir + kCarDirTail;
}

std::string gameDirFromCarDir(const std::string& carDir) {
    const std::size_t tail = std::strlen(kCarDirTail);
    // Cuts by length without comparing the text; the size test keeps the subtraction from wrapping
    // on a short CarDir.
    return carDir.size() >= tail ? carDir.substr(0, carDir.size() - tail) : std::string();
}

std::string dataDirFromCarDir(const std::string& carDir) {
    return gameDirFromCarDir(carDir) + "f1datab\\";
}

std::string circuitsDirFromCarDir(const std::string& carDir) {
    return gameDirFromCarDir(carDir) + "f1datab\\Circuits";
}

std::string soundIniPathFromCarDir(const std::string& carDir) {
    return gameDirFromCarDir(carDir) + "cpa\\dll\\Snd_cpa.ini";
}

std::string bankPath(const std::string& dataDir) {
    return dataDir + "resson\\bnk_0.bnm";
}

std::string soundWaveName(const std::string& dataDir, const std::string& soundName) {
    return dataDir + "resson\\" + soundName + ".wav";
}

} // namespace gw
