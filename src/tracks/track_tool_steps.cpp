#include "tracks/track_tool_steps.h"

#include "state/game_paths.h"
#include "tools/tool_command.h"
#include "tools/tool_output_check.h"
#include "tracks/circuit_table.h"

namespace gw {

namespace {

// One circuit extracted: its track picture must be written (its sky only where it has one).
void runExtraction(ToolRunner& runner, const EditorState& state, int circuit, BusyButton* busy) {
    const ToolCommand command = trackExtractCommand(state.CircuitsDir, circuit);
    const ToolOutputCheck check = ToolOutputCheck::files(
        runner.host(), command, {circuitPicturePath(state.CircuitsDir, trackFileName(circuit))});
    check.verify(runner.run(command, busy));
}

} // namespace

void extractTrack(ToolRunner& runner, EditorState& state, int selectedRow, BusyButton* busy) {
    const int circuit = CircuitTable::circuitNumber(selectedRow);
    state.CircuitsDir = circuitsDirFromCarDir(state.CarDir);
    runExtraction(runner, state, circuit, busy);
}

void extractAllTracks(ToolRunner& runner, EditorState& state, BusyButton* busy,
                      const std::function<void(int row)>& afterCircuit) {
    state.CircuitsDir = circuitsDirFromCarDir(state.CarDir);
    for (int circuit = 1; circuit <= CircuitTable::kRows; ++circuit) {
        runExtraction(runner, state, circuit, busy);
        if (afterCircuit)
            afterCircuit(circuit - 1);
    }
}

void insertTrack(ToolRunner& runner, EditorState& state, int selectedRow, BusyButton* busy) {
    const int circuit = CircuitTable::circuitNumber(selectedRow);
    state.CircuitNumber = static_cast<std::uint8_t>(circuit);
    state.TrackFile = trackFileName(circuit);
    state.SkyFile = skyFileName(circuit);
    const ToolCommand command =
        trackInsertCommand(state.CircuitsDir, circuit, state.TrackFile, state.SkyFile);
    const ToolOutputCheck check =
        ToolOutputCheck::folderChange(runner.host(), command, state.CircuitsDir);
    check.verify(runner.run(command, busy));
}

} // namespace gw
