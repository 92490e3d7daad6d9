// The car and track commands: car sets, and the tool runs of the cars and tracks tabs.

#include "app/gridwerk_cli.h"
#include "app/gridwerk_cli_tools.h"
#include "cars/car_set_file.h"
#include "cars/car_tool_steps.h"
#include "install/circuit_table.h"
#include "install/team_table.h"
#include "platform/failure.h"
#include "tools/tool_command.h"
#include "tracks/track_tool_steps.h"

#include <chrono>
#include <memory>

namespace gw::cli {

namespace {

// One struct serves all the tool commands, each with its own instance; a command that does not
// offer an option leaves its default. `number` counts from 0 for a car row but from 1 for a
// circuit.
struct ToolOptions {
    bool dryRun = false;
    int number = 0; ///< the car row, or the circuit number
    bool convert = false;
    std::string transparent = "255,0,255";
    std::string depth = "6";
};

// "R,G,B" into the three colour texts; the converter's lists only offer 0 to 255 and 4 to 8,
// so anything else is a usage error.
ConvertOptions convertOptionsFrom(const ToolOptions& o) {
    ConvertOptions c;
    c.depth = o.depth;
    const std::size_t a = o.transparent.find(',');
    // Without a first comma, `b` becomes npos too, so the test of `b` below covers both missing
    // commas.
    const std::size_t b = a == std::string::npos ? a : o.transparent.find(',', a + 1);
    // Exactly two commas pass: "1,2" leaves `b` at npos, and "1,2,3,4" has a third comma after
    // `b`.
    if (b == std::string::npos || o.transparent.find(',', b + 1) != std::string::npos)
        throw CLI::ValidationError("--transparent",
                                   "expected R,G,B, got \"" + o.transparent + "\"");
    // For "255,0,255" the commas are at 3 and 5, which gives "255", then one character from 4,
    // "0", then the rest from 6, "255".
    c.red = o.transparent.substr(0, a);
    c.green = o.transparent.substr(a + 1, b - a - 1);
    c.blue = o.transparent.substr(b + 1);
    try {
        // Checks the values themselves, which the splitting does not. Its Failure is turned into a
        // CLI11 error because this runs while the command line is parsed, where a bad value counts
        // as wrong usage.
        validateConvertOptions(c);
    } catch (const Failure& f) {
        throw CLI::ValidationError("--transparent/--depth", f.description());
    }
    return c;
}

// Runs `steps` against the command line's tool runner, then reports the runs.
template <class Steps>
void withTools(Session& s, const ToolOptions& o, int expectedRuns, Steps steps) {
    runWithTools(s, o.dryRun, expectedRuns, steps, true);
}

// Registers the command with the --dry-run flag they all share and returns it, so the caller can
// add its own options and callback. The flag writes into `o`, so the callback must hold a copy of
// the pointer.
CLI::App* toolCommand(CLI::App& parent, const std::string& name, const std::string& about,
                      const std::shared_ptr<ToolOptions>& o) {
    CLI::App* sub = parent.add_subcommand(name, about);
    sub->add_flag("--dry-run", o->dryRun, "Print each run's working directory and command instead");
    return sub;
}

// The editor's INSERT refuses a circuit whose pictures are not both there ("INSERT - N/A").
void requireTrackPictures(Session& s, const EditorState& state, int circuit) {
    // `circuit` is the number as the user counts it, from 1. The track picture is looked for
    // first, and the first one missing ends the command before the tool starts.
    for (const std::string& file : {trackFileName(circuit), skyFileName(circuit)}) {
        // The host path is what the disk is asked about; the shown form goes into the message.
        const FileRef f = s.paths().file(circuitPicturePath(state.gamePaths().CircuitsDir, file));
        if (!isRegularFile(f.host))
            throw Failure(err::FileNotFound, "No image selected. Open a Track bitmap first (" +
                                                 f.shown + " is missing)");
    }
}

void addCarsCommands(CLI::App& app, Action& chosen) {
    CLI::App* cars =
        app.add_subcommand("cars", "Car textures: the f1rstex.exe and f1rspal.exe runs");
    cars->require_subcommand(1);

    auto ex = std::make_shared<ToolOptions>();
    toolCommand(*cars, "extract", "EXTRACT ALL: every car picture from the game's archive", ex)
        ->callback([&chosen, ex] {
            chosen = [ex](Session& s) {
                // One run is expected, since a single call of the tool extracts the whole archive.
                withTools(s, *ex, 1, [](ToolRunner& r, CliToolHost&, EditorState& st) {
                    extractAllCars(r, st, nullptr);
                });
            };
        });

    auto in = std::make_shared<ToolOptions>();
    CLI::App* insert = toolCommand(*cars, "insert", "INSERT: one car picture into the archive", in);
    // Rows count from 0, and the range check includes both ends, so the last row allowed is kRows
    // - 1.
    insert->add_option("ROW", in->number, "Team row 0 to " + std::to_string(TeamTable::kRows - 1))
        ->required()
        ->check(CLI::Range(0, TeamTable::kRows - 1));
    insert->add_flag("--convert", in->convert,
                     "The picture is a 24-bit image: convert it with f1rspal.exe first");
    insert->add_option("--transparent", in->transparent, "Transparent colour (default 255,0,255)")
        ->type_name("R,G,B");
    insert->add_option("--depth", in->depth, "Depth limit (default 6)")
        ->check(CLI::IsMember({"4", "5", "6", "7", "8"}));
    // The conversion options are read here, during parsing, so a malformed colour is refused
    // before any game is looked for. They are checked even when --convert is not given.
    insert->callback([&chosen, in] {
        const ConvertOptions conv = convertOptionsFrom(*in);
        chosen = [in, conv](Session& s) {
            // With --convert there is one run to convert the picture and one to insert it.
            const int runs = in->convert ? 2 : 1;
            withTools(s, *in, runs, [&](ToolRunner& r, CliToolHost& host, EditorState& st) {
                if (!in->convert) {
                    insertCar(r, st, in->number, nullptr);
                    return;
                }
                // Has to come before the commands are built: they take the picture's name from the
                // selection, which this sets to the row asked for.
                selectCarRow(st, in->number);
                if (host.dryRun()) {
                    // A dry run cannot wait for a conversion that never happens, so it
                    // lists the two runs the conversion makes.
                    host.plan(carConvertCommand(st.gamePaths().CarDir, st.selection().CarFile,
                                                conv.red, conv.green, conv.blue, conv.depth));
                    // Uses the same selected picture as the conversion listed before it, in the
                    // order the real runs would take.
                    host.plan(carInsertCommand(st.gamePaths().CarDir, in->number,
                                               st.selection().CarFile));
                    return;
                }
                // No message box to confirm: the conversion is done when its process ends,
                // waited for as every run is (the time limit, a signal to stop).
                const ToolCommand convert =
                    carConvertCommand(st.gamePaths().CarDir, st.selection().CarFile, conv.red,
                                      conv.green, conv.blue, conv.depth);
                // The wait is passed in as a function so that the insertion follows the end of the
                // conversion. It holds `r` and `convert` by reference, so it must not be kept
                // beyond this call.
                insertConvertedCar(
                    r, s.paths(), st, conv,
                    [&r, &convert](ChildProcess& converter) { r.waitForEnd(convert, converter); },
                    nullptr);
            });
        };
    });

    auto all = std::make_shared<ToolOptions>();
    toolCommand(*cars, "insert-all", "INSERT ALL: the twelve car pictures, one run each", all)
        ->callback([&chosen, all] {
            chosen = [all](Session& s) {
                // One run for each team row is announced, matching the one insertion per picture.
                withTools(s, *all, TeamTable::kRows,
                          [](ToolRunner& r, CliToolHost&, EditorState& st) {
                              insertAllCars(r, st, nullptr, {});
                          });
            };
        });
}

void addTracksCommands(CLI::App& app, Action& chosen) {
    CLI::App* tracks = app.add_subcommand("tracks", "Track textures: the f1tradv.exe runs");
    tracks->require_subcommand(1);

    auto ex = std::make_shared<ToolOptions>();
    CLI::App* extract = toolCommand(*tracks, "extract", "EXTRACT: one circuit's track and sky", ex);
    extract
        ->add_option("N", ex->number, "Circuit number 1 to " + std::to_string(CircuitTable::kRows))
        ->required()
        ->check(CLI::Range(1, CircuitTable::kRows));
    extract->callback([&chosen, ex] {
        chosen = [ex](Session& s) {
            withTools(s, *ex, 1, [&](ToolRunner& r, CliToolHost&, EditorState& st) {
                // The command line counts circuits from 1 and the track steps from 0, so circuit 1
                // becomes 0 and circuit 16 becomes 15.
                extractTrack(r, st, ex->number - 1, nullptr);
            });
        };
    });

    auto all = std::make_shared<ToolOptions>();
    toolCommand(*tracks, "extract-all", "EXTRACT ALL: the sixteen circuits, one run each", all)
        ->callback([&chosen, all] {
            chosen = [all](Session& s) {
                // Each circuit is extracted by a run of its own, so as many runs are expected as
                // the table has rows.
                withTools(s, *all, CircuitTable::kRows,
                          [](ToolRunner& r, CliToolHost&, EditorState& st) {
                              extractAllTracks(r, st, nullptr, {});
                          });
            };
        });

    auto in = std::make_shared<ToolOptions>();
    CLI::App* insert = toolCommand(*tracks, "insert", "INSERT: one circuit's track and sky", in);
    insert
        ->add_option("N", in->number, "Circuit number 1 to " + std::to_string(CircuitTable::kRows))
        ->required()
        ->check(CLI::Range(1, CircuitTable::kRows));
    insert->callback([&chosen, in] {
        chosen = [in](Session& s) {
            withTools(s, *in, 1, [&](ToolRunner& r, CliToolHost&, EditorState& st) {
                // Checked before the insertion, and in a dry run as well. It takes the number as
                // typed while insertTrack takes one less: for circuit 5 they get 5 and 4.
                requireTrackPictures(s, st, in->number);
                insertTrack(r, st, in->number - 1, nullptr);
            });
        };
    });
}

} // namespace

void addToolCommands(CLI::App& app, Action& chosen) {
    addCarsCommands(app, chosen);
    addTracksCommands(app, chosen);
}

// Unlike the car and track commands, these two call the car set functions directly, without a tool
// runner, and so offer no --dry-run.
void addCarSetCommands(CLI::App& app, Action& chosen) {
    auto name = std::make_shared<std::string>();
    CLI::App* save =
        app.add_subcommand("carset-save", "SAVE CARSET: the twelve car pictures into a set");
    save->add_option("NAME", *name, "The car set file (\".cst\" is added unless it ends in it)")
        ->required();
    save->callback([&chosen, name] {
        chosen = [name](Session& s) {
            const EditorState& st = s.located();
            // The name with its ending settled, "mine" becoming "mine.cst". The same text is used
            // for saving and for the report, so the user sees the file really written.
            const std::string target = carSetTargetName(*name);
            saveCarSet(s.paths(), st.gamePaths().CarDir, s.paths().file(target), nullptr);
            // Noted only after the save has succeeded, and before the report, so that if the
            // output cannot be written the error can still say which files changed.
            s.noteChanged(s.paths().file(target).shown);
            s.noteChanged(st.gamePaths().CarDir + "temp.cat");
            if (s.json())
                s.document({{"path", target}});
            else
                s.line({target});
        };
    });

    auto file = std::make_shared<std::string>();
    CLI::App* load =
        app.add_subcommand("carset-load", "NEW CARSET: a set's pictures over the car pictures");
    load->add_option("FILE", *file, "The car set file")->required();
    load->callback([&chosen, file] {
        chosen = [file](Session& s) {
            // The file name is used as given; no ending is added here, unlike in carset-save.
            loadCarSet(s.paths(), s.located().gamePaths().CarDir, s.paths().file(*file), nullptr);
            s.noteChanged("car00.bmp to car11.bmp in " + s.located().gamePaths().CarDir);
            // There is nothing to tell beyond success, but --json promises a document, so an empty
            // object is given. The plain form prints nothing.
            if (s.json())
                s.document(nlohmann::json::object());
        };
    });
}

} // namespace gw::cli
