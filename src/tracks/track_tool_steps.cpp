#include "tracks/track_tool_steps.h"

#include "state/game_paths.h"
#include "tools/tool_command.h"
#include "tracks/circuit_table.h"

namespace gw {

void extractTrack(ToolRunner& runner, EditorState& state, int selectedRow, BusyButton* busy) {
    const int circuit = CircuitTable::circuitNumber(selectedRow);
    state.CircuitsDir = circuitsDirFromCarDir(state.CarDir);
    runner.run(trackExtractCommand(state.CircuitsDir, circuit), busy);
}

void extractAllTracks(ToolRunner& runner, EditorState& state, BusyButton* busy,
                      const std::function<void(int row)>& afterCircuit) {
    state.CircuitsDir = circuitsDirFromCarDir(state.CarDir);
    for (int circuit = 1; circuit <= CircuitTable::kRows; ++circuit) {
        runner.run(trackExtractCommand(state.CircuitsDir, circuit), busy);
        if (afterCircuit)
            afterCircuit(circuit - 1);
    }
}

void insertTrack(ToolRunner& runner, EditorState& state, int selectedRow, BusyButton* busy) {
    const int circuit = CircuitTable::circuitNumber(selectedRow);
    state.CircuitNumber = static_cast<std::uint8_t>(circuit);
    state.TrackFile = trackFileName(circuit);
    state.SkyFile = skyFileName(circuit);
    runner.run(trackInsertCommand(state.CircuitsDir, circuit, state.TrackFile, state.SkyFile),
               busy);
}

} // namespace gw
