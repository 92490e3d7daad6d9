#pragma once
// The car tab's tool runs as steps over ToolRunner: extract every car picture from the
// game's archive, insert one picture or all twelve, and insert a 24-bit picture after the
// palette converter has made it a 256-colour one. Each step fails with the Failure of the
// step that went wrong; what was done before it stays done. A run that did not do its work
// (the twelve pictures not written, the archive not changed) is such a failure too
// (ToolDidNothing, tools/tool_output_check.h).

#include "install/game_files.h"
#include "platform/host_paths.h"
#include "platform/process.h"
#include "state/editor_state.h"
#include "tools/busy_flash.h"
#include "tools/tool_output_check.h"
#include "tools/tool_runner.h"

#include <exception>
#include <functional>
#include <optional>
#include <string>

namespace gw {

/// The texts of the converter's options: transparent colour and depth limit.
struct ConvertOptions {
    std::string red = "255";
    std::string green = "0";
    std::string blue = "255";
    std::string depth = "6";
};

/// Checks that each colour text is a plain decimal 0 to 255 and the depth one of 4 to 8. Throws
/// Failure err::TypeMismatch for a text that is not a plain decimal number, err::Overflow for one
/// out of range.
void validateConvertOptions(const ConvertOptions& options);

/// Makes row `row` the shown car: TeamIndex := row, CarFile := its picture file name.
/// Throws Failure err::InvalidArgument when `row` is not 0 to 11 (the state is then unchanged).
void selectCarRow(EditorState& state, int row);

/// EXTRACT ALL: runs f1rstex.exe on the whole archive in CarDir (without its trailing backslash),
/// waiting for the "f1rstex" tool; `busy` (may be null) flashes meanwhile. Throws Failure when the
/// tool cannot be started or was stopped, and ToolDidNothing err::FileNotFound or
/// err::PathFileAccess when car00.bmp to car11.bmp are not all there and written by the run.
void extractAllCars(ToolRunner& runner, const EditorState& state, BusyButton* busy);

/// extractAllCars in two halves, so that the editor's start-up builds its window while the
/// tool runs: the constructor notes the pictures as they are and starts the tool; finish()
/// waits for it and checks what it wrote.
class CarExtraction {
  public:
    /// Notes the pictures and starts f1rstex.exe on the whole archive in CarDir. Never
    /// throws: what fails here (the tool cannot be started) is thrown by finish(), so that it
    /// is told at the step that uses the pictures.
    /// `runner` and `state` must outlive the extraction.
    CarExtraction(ToolRunner& runner, const EditorState& state);
    /// A run never finished (the start-up stopped before its step) is waited for here as
    /// finish() waits (never killed while it writes, which would leave a picture half
    /// written); a stop by the user at the time limit ends it.
    ~CarExtraction();
    CarExtraction(const CarExtraction&) = delete;
    CarExtraction& operator=(const CarExtraction&) = delete;

    /// Waits for the tool, `busy` (may be null) flashing meanwhile, and checks its pictures.
    /// Throws what extractAllCars throws: the start's Failure, the stop's, or ToolDidNothing.
    /// Once only.
    void finish(BusyButton* busy);

  private:
    ToolRunner& runner_;
    std::optional<ToolOutputCheck> check_;
    std::optional<StartedTool> tool_;
    std::exception_ptr startFailure_;
};

/// What a restore of the car archive runs after it (RestoreSteps::carArchiveRestored):
/// extractAllCars with these arguments, which must outlive the returned function.
std::function<void()> carPicturesAfterRestore(ToolRunner& runner, const EditorState& state,
                                              BusyButton* busy);

/// INSERT: selects `row` (TeamIndex, CarFile) and runs f1rstex.exe inserting its picture. Where
/// backups are made (the runner's host touches files), the original of F1tdc.gar is kept before the
/// run, and what the run left there is noted as the editor's write. Throws Failure
/// err::InvalidArgument for a row outside 0 to 11 (nothing runs), the Failure of keeping the
/// archive's original (nothing runs), the start failure or stop of the tool, and ToolDidNothing
/// err::FileNotFound or err::PathFileAccess when the car archive is not there or unchanged.
void insertCar(ToolRunner& runner, EditorState& state, int row, BusyButton* busy);

/// Called while the converter runs, with its process; returns once the conversion is taken
/// to be finished (the editor asks the user, the command line waits for the process).
using ConversionWait = std::function<void(ChildProcess& converter)>;

/// INSERT of a 24-bit picture, for the shown car (TeamIndex, CarFile): starts f1rspal.exe shown in
/// CarDir, calls `waitForUser`, renames "n" + CarFile over CarFile in one step, calls `converted`
/// (may be empty; the editor shows the converted picture there, and a Failure it throws ends the
/// step before the insert), then starts the insert hidden without waiting for it, sets
/// InsertWaitSeconds to 4 and flashes `insertButton` for that long; without a button (the command
/// line) it waits for the insert to end instead. Once the insert has ended, the archive must have
/// changed. Where backups are made, F1tdc.gar's original is kept before the converter starts, and
/// after the flashing the insert is waited for, so that what it wrote is noted as the editor's.
/// Throws Failure err::TypeMismatch/err::Overflow for bad options and err::InvalidArgument when
/// CarFile is not the picture of TeamIndex (nothing started then), the start failure of a tool, or
/// err::FileNotFound naming the converted file when it is not there after the wait: the car picture
/// is then unchanged and nothing is inserted; ToolDidNothing as insertCar for an insert that has
/// ended without changing the archive.
void insertConvertedCar(ToolRunner& runner, const HostPaths& paths, EditorState& state,
                        const ConvertOptions& options, const ConversionWait& waitForUser,
                        BusyButton* insertButton, const std::function<void()>& converted = {});

/// INSERT ALL: for rows 0 to 11 in turn, CarFile := the row's picture, the insert run through
/// ToolRunner, then `afterRow(row)` (may be empty), which lets the editor select the row.
/// F1tdc.gar's original is kept before the first run, as for INSERT.
/// Throws the Failure of the row whose run failed (also ToolDidNothing as insertCar): the
/// rows before it stay inserted, the rows after it are not attempted, and afterRow is not
/// called for it.
void insertAllCars(ToolRunner& runner, EditorState& state, BusyButton* busy,
                   const std::function<void(int row)>& afterRow);

} // namespace gw
