#include "tracks/track_tool_steps.h"

#include "backup/circuit_backups.h"
#include "backup/game_backups.h"
#include "install/circuit_table.h"
#include "state/game_paths.h"
#include "tools/tool_command.h"
#include "tools/tool_output_check.h"

#include <exception>

namespace gw {

namespace {

// One circuit extracted: its track picture must be written (its sky only where it has one).
void runExtraction(ToolRunner& runner, const EditorState& state, int circuit, BusyButton* busy) {
    const std::string& circuits = state.gamePaths().CircuitsDir;
    const ToolCommand command = trackExtractCommand(circuits, circuit);
    const ToolOutputCheck check = ToolOutputCheck::files(
        runner.host(), command, {circuitPicturePath(circuits, trackFileName(circuit))});
    check.verify(runner.run(command, busy));
}

// "tracks INSERT of circuit 10 (10 - MONZA)": the action a kept original names.
std::string circuitAction(const char* what, int circuit) {
    return std::string("tracks ") + what + " of circuit " + std::to_string(circuit) + " (" +
           std::string(CircuitTable::text(circuit - 1)) + ")";
}

// The backups around an extraction are a help to the first INSERT, never a reason to fail.
std::optional<BackupStore> extractionBackups(ToolRunner& runner, const EditorState& state) {
    try {
        return backupsOf(runner, state);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

} // namespace

CircuitTools circuitTools(ToolRunner& runner, BusyButton* busy) {
    CircuitTools tools;
    tools.extract = [&runner, busy](const std::string& circuitsDir, int circuit) {
        runner.run(trackExtractCommand(circuitsDir, circuit), busy);
    };
    tools.insert = [&runner, busy](const std::string& circuitsDir, int circuit,
                                   const std::string& track, const std::string& sky) {
        runner.run(trackInsertCommand(circuitsDir, circuit, track, sky), busy);
    };
    return tools;
}

void extractTrack(ToolRunner& runner, EditorState& state, int selectedRow, BusyButton* busy) {
    const int circuit = CircuitTable::circuitNumber(selectedRow);
    std::optional<BackupStore> backups = extractionBackups(runner, state);
    const PictureStamps before =
        backups ? noteBeforeCircuitExtraction(*backups, {circuit}) : PictureStamps{};
    runExtraction(runner, state, circuit, busy);
    if (backups)
        noteExtractedCircuits(*backups, {circuit}, before);
}

void extractAllTracks(ToolRunner& runner, EditorState& state, BusyButton* busy,
                      const std::function<void(int row)>& afterCircuit) {
    std::optional<BackupStore> backups = extractionBackups(runner, state);
    std::vector<int> all;
    for (int circuit = 1; circuit <= CircuitTable::kRows; ++circuit)
        all.push_back(circuit);
    const PictureStamps before =
        backups ? noteBeforeCircuitExtraction(*backups, all) : PictureStamps{};
    std::vector<int> extracted;
    try {
        for (int circuit = 1; circuit <= CircuitTable::kRows; ++circuit) {
            runExtraction(runner, state, circuit, busy);
            extracted.push_back(circuit);
            if (afterCircuit)
                afterCircuit(circuit - 1);
        }
    } catch (...) {
        if (backups)
            noteExtractedCircuits(*backups, extracted, before);
        throw;
    }
    if (backups)
        noteExtractedCircuits(*backups, extracted, before);
}

void insertTrack(ToolRunner& runner, EditorState& state, int selectedRow, BusyButton* busy) {
    const int circuit = CircuitTable::circuitNumber(selectedRow);
    state.selectCircuit(circuit, trackFileName(circuit), skyFileName(circuit));
    const Selection& chosen = state.selection();
    const ToolCommand command = trackInsertCommand(state.gamePaths().CircuitsDir, circuit,
                                                   chosen.TrackFile, chosen.SkyFile);
    std::optional<BackupStore> backups = backupsOf(runner, state);
    // The lock is held across the keep, the tool run and the note.
    const auto lock = backups ? backups->lockForAction() : nullptr;
    // The original is kept first; a fresh extraction for it writes pictures into the folder,
    // so the insert's own change is looked for only from here on.
    if (backups)
        keepCircuitOriginal(*backups, circuitTools(runner, busy).extract, circuit,
                            circuitAction("INSERT", circuit));
    const ToolOutputCheck check =
        ToolOutputCheck::folderChange(runner.host(), command, state.gamePaths().CircuitsDir);
    if (!backups) {
        check.verify(runner.run(command, busy));
        return;
    }
    try {
        check.verify(runner.run(command, busy));
    } catch (...) {
        try {
            recordCircuitInserted(*backups, circuit, false);
        } catch (const std::exception&) {
        }
        throw;
    }
    recordCircuitInserted(*backups, circuit, true);
}

} // namespace gw
