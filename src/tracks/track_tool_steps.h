#pragma once
// The tracks tab's tool runs as steps over ToolRunner: extract one circuit's track and sky
// pictures, extract all sixteen, and insert one circuit's pair back into the game. Every run
// waits for the "f1tradv" tool in CircuitsDir, and one that did not do its work fails
// (ToolDidNothing, tools/tool_output_check.h): an extraction must write the circuit's track
// picture (a circuit may have no sky), an insertion must end with exit status 0 having
// changed a file of CircuitsDir, since where the tool keeps the circuits is its own affair.

#include "backup/backup_restore.h"
#include "state/editor_state.h"
#include "tools/busy_flash.h"
#include "tools/tool_runner.h"

#include <functional>

namespace gw {

/// The bare runs of f1tradv.exe the backups need (no check of what they wrote): an extraction
/// before a circuit's original is kept, and for a restore the insert of the kept pictures and
/// the extraction after it; `busy` (may be null) flashes during each, and `runner` must
/// outlive the returned functions. Each throws the run's Failure.
CircuitTools circuitTools(ToolRunner& runner, BusyButton* busy);

/// EXTRACT: f1tradv.exe in CircuitsDir extracts circuit selectedRow + 1; `busy` (may be null)
/// flashes meanwhile. Where backups are made, the pictures of a circuit without a kept original are
/// noted as its original should it be inserted next (see circuit_backups.h); that never makes the
/// extraction fail. Throws Failure err::InvalidArgument for a row outside 0 to 15 (nothing changes,
/// nothing runs), else the Failure of the run (the tool missing or stopped, ToolDidNothing
/// err::FileNotFound or err::PathFileAccess when the track
/// picture is not there or not written by the run).
void extractTrack(ToolRunner& runner, EditorState& state, int selectedRow, BusyButton* busy);

/// EXTRACT ALL: circuits 1 to 16 are extracted in turn, `afterCircuit(n - 1)` (may be empty)
/// after circuit n, so the editor can select that row. Throws the Failure of the run that failed:
/// the circuits before it stay extracted, the ones after it are not attempted.
void extractAllTracks(ToolRunner& runner, EditorState& state, BusyButton* busy,
                      const std::function<void(int row)>& afterCircuit);

/// INSERT: CircuitNumber := selectedRow + 1, TrackFile and SkyFile := its picture names, then
/// f1tradv.exe in CircuitsDir inserts them. Where backups are made (the runner's host touches
/// files), the circuit's original pictures are kept first, extracted afresh when the last
/// extraction is not known to be the game's (an extra run), and the insert is noted afterwards.
/// Throws Failure err::InvalidArgument for a row outside 0 to 15 (nothing changes, nothing runs),
/// the Failure of keeping the original (nothing is inserted), else the Failure of the run
/// (ToolDidNothing err::PathFileAccess for another exit status than 0 or no file of CircuitsDir
/// changed).
void insertTrack(ToolRunner& runner, EditorState& state, int selectedRow, BusyButton* busy);

} // namespace gw
