#include "cars/car_tool_steps.h"

#include "backup/game_backups.h"
#include "install/team_table.h"
#include "platform/failure.h"
#include "platform/file_io.h"
#include "platform/game_file_writer.h"
#include "tools/tool_command.h"
#include "tools/tool_output_check.h"

#include <chrono>
#include <utility>

namespace gw {

namespace {

void requireNumber(const std::string& text, const char* what, int low, int high) {
    const bool digits = !text.empty() && text.size() <= 3 &&
                        text.find_first_not_of("0123456789") == std::string::npos &&
                        (text.size() == 1 || text[0] != '0');
    if (!digits)
        throw Failure(err::TypeMismatch, std::string("Type mismatch (the ") + what + " \"" + text +
                                             "\" is not a plain decimal number)");
    const int value = std::stoi(text);
    if (value < low || value > high)
        throw Failure(err::Overflow, std::string("Overflow (the ") + what + " " + text +
                                         " is outside " + std::to_string(low) + " to " +
                                         std::to_string(high) + ")");
}

} // namespace

void validateConvertOptions(const ConvertOptions& options) {
    requireNumber(options.red, "red value", 0, 255);
    requireNumber(options.green, "green value", 0, 255);
    requireNumber(options.blue, "blue value", 0, 255);
    requireNumber(options.depth, "depth limit", 4, 8);
}

void selectCarRow(EditorState& state, int row) {
    state.selectTeam(row, carFileName(row));
}

namespace {

// "cars INSERT of row 3 (JORDAN)": the action a kept original names.
std::string carRowAction(const char* what, int row) {
    return std::string("cars ") + what + " of row " + std::to_string(row) + " (" +
           std::string(TeamTable::text(row)) + ")";
}

// The twelve pictures an extraction must write.
ToolOutputCheck extractionCheck(ToolRunner& runner, const ToolCommand& command,
                                const std::string& carDir) {
    std::vector<std::string> pictures;
    for (int row = 0; row < TeamTable::kRows; ++row)
        pictures.push_back(carPicturePath(carDir, carFileName(row)));
    return ToolOutputCheck::files(runner.host(), command, std::move(pictures));
}

// The archive an insertion must change.
ToolOutputCheck insertionCheck(ToolRunner& runner, const ToolCommand& command,
                               const std::string& carDir) {
    return ToolOutputCheck::files(runner.host(), command, {carArchivePath(carDir)});
}

void runInsertion(ToolRunner& runner, const EditorState& state, int row, BusyButton* busy) {
    const std::string& carDir = state.gamePaths().CarDir;
    const ToolCommand command = carInsertCommand(carDir, row, state.selection().CarFile);
    const ToolOutputCheck check = insertionCheck(runner, command, carDir);
    check.verify(runner.run(command, busy));
}

} // namespace

void extractAllCars(ToolRunner& runner, const EditorState& state, BusyButton* busy) {
    CarExtraction(runner, state).finish(busy);
}

CarExtraction::CarExtraction(ToolRunner& runner, const EditorState& state) : runner_(runner) {
    try {
        const ToolCommand command = carExtractAllCommand(state.gamePaths().CarDir);
        check_.emplace(extractionCheck(runner, command, state.gamePaths().CarDir));
        tool_.emplace(runner_.start(command));
    } catch (...) {
        startFailure_ = std::current_exception();
    }
}

CarExtraction::~CarExtraction() {
    if (!tool_)
        return;
    try {
        runner_.wait(*tool_, nullptr);
    } catch (...) {
        // Stopped by the user at the time limit: the wait has ended the tool.
    }
}

void CarExtraction::finish(BusyButton* busy) {
    if (startFailure_)
        std::rethrow_exception(std::exchange(startFailure_, nullptr));
    if (!tool_)
        throw Failure(err::InvalidArgument, "Invalid procedure call or argument (the car "
                                            "extraction was already finished)");
    StartedTool tool = std::move(*tool_);
    tool_.reset();
    check_->verify(runner_.wait(tool, busy));
}

std::function<void()> carPicturesAfterRestore(ToolRunner& runner, const EditorState& state,
                                              BusyButton* busy) {
    return [&runner, &state, busy] { extractAllCars(runner, state, busy); };
}

void insertCar(ToolRunner& runner, EditorState& state, int row, BusyButton* busy) {
    selectCarRow(state, row);
    std::optional<BackupStore> backups = backupsOf(runner, state);
    runKeepingOriginal(backups, carArchivePath(state.gamePaths().CarDir),
                       carRowAction("INSERT", row),
                       [&] { runInsertion(runner, state, row, busy); });
}

void insertConvertedCar(ToolRunner& runner, const HostPaths& paths, EditorState& state,
                        const ConvertOptions& options, const ConversionWait& waitForUser,
                        BusyButton* insertButton, const std::function<void()>& converted) {
    validateConvertOptions(options);
    const std::string carDir = state.gamePaths().CarDir;
    const std::string carFile = state.selection().CarFile;
    const int row = state.selection().TeamIndex;
    // Both are set together by a selection; a state without one names no picture to convert.
    if (carFile != carFileName(row))
        throw Failure(err::InvalidArgument, "Invalid procedure call or argument (no car is "
                                            "selected to convert: car row " +
                                                std::to_string(row) + ", picture \"" + carFile +
                                                "\")");

    // The archive's original is kept before anything starts, so a backup that cannot be
    // made leaves the picture unconverted too.
    std::optional<BackupStore> backups = backupsOf(runner, state);
    runKeepingOriginal(
        backups, carArchivePath(carDir), carRowAction("INSERT", row) + ", 24-bit", [&] {
            ChildProcess& converter = runner.startDetached(carConvertCommand(
                carDir, carFile, options.red, options.green, options.blue, options.depth));
            if (waitForUser)
                waitForUser(converter);

            // The unconverted picture is replaced only by a converted one that is there, in one
            // rename, so a conversion that failed or has not finished never loses the picture.
            const FileRef output = paths.file(carPicturePath(carDir, "n" + carFile));
            const FileRef picture = paths.file(carPicturePath(carDir, carFile));
            if (!isRegularFile(output.host))
                throw Failure(err::FileNotFound, "File not found (the converted picture " +
                                                     output.shown + " is not there; " + carFile +
                                                     " is unchanged)");
            renameFileOver(output, picture);
            if (converted)
                converted();

            // Started in the converter's working directory, CarDir, and not waited for while
            // the button flashes. Where backups are made it is then waited for, so that what it
            // wrote is noted as the editor's; otherwise one still running after the flashing
            // cannot be judged yet, and one that has ended must have changed the archive.
            const ToolCommand insert = carInsertCommand(carDir, row, carFile);
            const ToolOutputCheck check = insertionCheck(runner, insert, carDir);
            ChildProcess& inserting = runner.startDetached(insert);
            state.setInsertWaitSeconds(4);
            if (insertButton) {
                runner.flashFor(*insertButton, std::chrono::seconds(state.insertWaitSeconds()));
                if (!backups) {
                    if (inserting.waitFor(std::chrono::milliseconds(0)))
                        check.verify({inserting.exitCode() >= 0
                                          ? std::optional<int>(inserting.exitCode())
                                          : std::nullopt});
                    return;
                }
            }
            check.verify(runner.waitForEnd(insert, inserting));
        });
}

void insertAllCars(ToolRunner& runner, EditorState& state, BusyButton* busy,
                   const std::function<void(int row)>& afterRow) {
    std::optional<BackupStore> backups = backupsOf(runner, state);
    runKeepingOriginal(backups, carArchivePath(state.gamePaths().CarDir), "cars INSERT ALL", [&] {
        for (int row = 0; row < TeamTable::kRows; ++row) {
            state.selectCarFile(carFileName(row));
            runInsertion(runner, state, row, busy);
            if (afterRow)
                afterRow(row);
        }
    });
}

} // namespace gw
