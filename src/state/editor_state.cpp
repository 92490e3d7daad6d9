/*
 * Changes the paths, selection and sound table of one run. The game's paths and the sound rows are
 * checked before anything is written, so a refused call leaves the state as it was. The selection
 * calls check nothing and narrow their numbers to a byte, so callers must pass 0 to 255.
 */
#include "state/editor_state.h"

#include "platform/failure.h"

namespace gw {

void EditorState::foundGame(const std::string& carDir) {
    // An empty CarDir means no game yet. The comparison is exact text, so another spelling of the
    // same folder is refused.
    if (!paths_.CarDir.empty() && paths_.CarDir != carDir)
        throw Failure(err::InvalidArgument,
                      "Invalid procedure call or argument (the game was already found in " +
                          paths_.CarDir + ", not in " + carDir + ")");
    paths_.CarDir = carDir;
    paths_.DataDir = dataDirFromCarDir(carDir);
    paths_.CircuitsDir = circuitsDirFromCarDir(carDir);
    paths_.SoundIniPath = soundIniPathFromCarDir(carDir);
}

void EditorState::selectTeam(int row, std::string carFile) {
    selection_.TeamIndex = static_cast<std::uint8_t>(row);
    selection_.CarFile = std::move(carFile);
}

void EditorState::selectCircuit(int number, std::string trackFile, std::string skyFile) {
    selection_.CircuitNumber = static_cast<std::uint8_t>(number);
    selection_.TrackFile = std::move(trackFile);
    selection_.SkyFile = std::move(skyFile);
}

void EditorState::rememberChooserTeam(int row) {
    selection_.ChooserTeamIndex = static_cast<std::uint8_t>(row);
}

void EditorState::setSound(int row, const SoundEntry& entry) {
    // With 30 rows, 29 is the last accepted and 30 throws.
    if (row < 0 || static_cast<std::size_t>(row) >= sounds_.size())
        throw Failure(err::InvalidArgument, "Invalid procedure call or argument: sound row " +
                                                std::to_string(row) + " is not one of rows 0 to " +
                                                std::to_string(sounds_.size() - 1));
    sounds_[static_cast<std::size_t>(row)] = entry;
}

} // namespace gw
