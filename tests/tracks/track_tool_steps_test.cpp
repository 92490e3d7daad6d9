/*
 * Checks how a row picked in the circuit list becomes a run of f1tradv.exe, and what the run
 * leaves in the editor's state. Rows count from 0 and circuits from 1, so row 3 is circuit 4 with
 * track04.bmp and skylin04.bmp. A fake runner records each start with its command line and
 * folders, and its `onStart` hook plays the tool: it writes files or throws. The steps then pass
 * or fail by the files and exit status that the fake host shows them.
 */
#include "../cars/fake_tool_host.h"
#include "platform/failure.h"
#include "tools/tool_output_check.h"
#include "tracks/track_tool_steps.h"

#include <gtest/gtest.h>

namespace gw {
namespace {

using test::FakeButton;
using test::FakeRunner;

constexpr const char* kCircuits = "C:\\G\\f1datab\\Circuits";
// The program followed by its first argument, which is the folder again; the tests add the circuit
// number and file names.
constexpr const char* kTradv = "C:\\G\\f1datab\\Circuits\\f1tradv.exe C:\\G\\f1datab\\Circuits";

// Only the cars folder is given; the circuits folder beside it follows from that, before any step
// has run.
EditorState trackState() {
    EditorState s;
    s.foundGame("C:\\G\\f1datab\\voitures\\");
    return s;
}

TEST(TrackToolSteps, ExtractRunsTheSelectedCircuitInCircuitsDir) {
    // The first row, the first one whose circuit has two digits, and the last.
    const std::pair<int, const char*> cases[] = {{0, " 1"}, {9, " 10"}, {15, " 16"}};
    for (const auto& [row, tail] : cases) {
        FakeRunner f;
        FakeButton button({7, 7, 7});
        EditorState state = trackState();
        extractTrack(f.runner, state, row, &button);
        EXPECT_EQ(state.gamePaths().CircuitsDir, kCircuits);
        // Stops the test here when nothing was started, since the next line takes the first start.
        ASSERT_EQ(f.host.starts.size(), 1u) << row;
        const auto& run = f.host.starts[0];
        EXPECT_EQ(run.text, std::string(kTradv) + tail);
        EXPECT_EQ(run.workdir, kCircuits);
        EXPECT_EQ(run.currentDir, kCircuits);
        EXPECT_EQ(run.style, WindowStyle::Hidden);
        EXPECT_EQ(run.title, "f1tradv");
        EXPECT_EQ(button.background(), (Rgb{7, 7, 7}));
    }
}

TEST(TrackToolSteps, ExtractAllRunsSixteenCircuitsInTurn) {
    FakeRunner f;
    EditorState state = trackState();
    std::vector<int> rows;
    std::vector<std::size_t> startsAtRow;
    // The callback comes after the start of its circuit: row 0 sees 1 start and row 15 sees 16.
    // Called before the start, it would see one fewer each time.
    extractAllTracks(f.runner, state, nullptr, [&](int row) {
        rows.push_back(row);
        startsAtRow.push_back(f.host.starts.size());
    });
    EXPECT_EQ(state.gamePaths().CircuitsDir, kCircuits);
    std::vector<std::string> expected;
    std::vector<int> expectedRows;
    std::vector<std::size_t> expectedStarts;
    for (int n = 1; n <= 16; ++n) {
        expected.push_back(std::string(kTradv) + " " + std::to_string(n));
        expectedRows.push_back(n - 1);
        expectedStarts.push_back(static_cast<std::size_t>(n));
    }
    EXPECT_EQ(f.host.texts(), expected);
    EXPECT_EQ(rows, expectedRows);
    EXPECT_EQ(startsAtRow, expectedStarts);
    for (const auto& run : f.host.starts)
        EXPECT_EQ(run.currentDir, kCircuits);
}

TEST(TrackToolSteps, ExtractAllStopsAtTheCircuitThatFails) {
    FakeRunner f;
    f.host.onStart = [](const ToolCommand& c) {
        // The space matters: " 4" matches circuit 4 but not 14, whose command ends in "14".
        if (c.text().ends_with(" 4"))
            throw Failure(err::FileNotFound, "File not found (could not run f1tradv.exe)");
    };
    EditorState state = trackState();
    std::vector<int> rows;
    EXPECT_THROW(extractAllTracks(f.runner, state, nullptr, [&](int row) { rows.push_back(row); }),
                 Failure);
    // The start that throws is not recorded, so 3 starts mean circuits 1 to 3. Row 3 is not
    // reported, and circuits 5 to 16 are not tried.
    EXPECT_EQ(f.host.starts.size(), 3u);
    EXPECT_EQ(rows, (std::vector<int>{0, 1, 2}));
}

TEST(TrackToolSteps, InsertRunsInCircuitsDirAndSetsTheCircuitsFiles) {
    // The number is passed without a leading zero, but the file names have two digits: circuit 1
    // goes with track01.bmp. The same number and names must end up in the selection.
    const std::tuple<int, const char*, int, const char*, const char*> cases[] = {
        {0, " 1 track01.bmp skylin01.bmp", 1, "track01.bmp", "skylin01.bmp"},
        {9, " 10 track10.bmp skylin10.bmp", 10, "track10.bmp", "skylin10.bmp"},
        {15, " 16 track16.bmp skylin16.bmp", 16, "track16.bmp", "skylin16.bmp"},
    };
    for (const auto& [row, tail, circuit, track, sky] : cases) {
        FakeRunner f;
        EditorState state = trackState();
        insertTrack(f.runner, state, row, nullptr);
        EXPECT_EQ(state.gamePaths().CircuitsDir, kCircuits);
        EXPECT_EQ(state.selection().CircuitNumber, circuit);
        EXPECT_EQ(state.selection().TrackFile, track);
        EXPECT_EQ(state.selection().SkyFile, sky);
        ASSERT_EQ(f.host.starts.size(), 1u) << row;
        EXPECT_EQ(f.host.starts[0].text, std::string(kTradv) + tail);
        EXPECT_EQ(f.host.starts[0].currentDir, kCircuits);
        EXPECT_EQ(f.host.starts[0].title, "f1tradv");
    }
}

// An extraction must write the circuit's track picture (a circuit may have no sky); an
// insertion, whose target is the tool's affair, must end with status 0 having changed a file
// of CircuitsDir.
TEST(TrackToolSteps, ARunThatDidNotDoItsWorkFailsTheStep) {
    const std::string circuits = kCircuits;
    struct Case {
        const char* name;
        bool insert;
        std::vector<std::string> writes;
        int exit;
        const char* fails; ///< nullptr: passes
    };
    const Case cases[] = {
        {"extract both", false, {"track04.bmp", "skylin04.bmp"}, 0, nullptr},
        {"extract, no sky", false, {"track04.bmp"}, 0, nullptr},
        {"extract, only the sky", false, {"skylin04.bmp"}, 0, "did not write track04.bmp"},
        {"extract nothing", false, {}, 0, "did not write track04.bmp"},
        {"insert", true, {"f1circ.gar"}, 0, nullptr},
        {"insert nothing", true, {}, 0, "changed no file in C:\\G\\f1datab\\Circuits"},
        {"insert, bad exit", true, {"f1circ.gar"}, 2, "ended with exit status 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeRunner f;
        // The tests above write no files and still pass; with this set, the files in the folder
        // are judged.
        f.host.seesFiles = true;
        f.host.exitCode = c.exit;
        // The archive is there before the run, so finding it afterwards proves nothing: "insert
        // nothing" leaves it as it was and has to fail.
        f.host.write(circuits + "\\f1circ.gar");
        // Runs as the tool starts and does its writing. It holds references to `c` and `f`, so it
        // must not be used beyond this pass of the loop.
        f.host.onStart = [&](const ToolCommand&) {
            for (const auto& w : c.writes)
                f.host.write(circuits + "\\" + w);
        };
        EditorState state = trackState();
        ASSERT_EQ(state.gamePaths().CircuitsDir, circuits);
        // Only ToolDidNothing is caught: a failure of any other kind leaves the test and fails it,
        // even in a case that expects a failure.
        try {
            if (c.insert)
                insertTrack(f.runner, state, 3, nullptr);
            else
                extractTrack(f.runner, state, 3, nullptr);
            EXPECT_EQ(c.fails, nullptr) << "passed for done";
        } catch (const ToolDidNothing& e) {
            ASSERT_NE(c.fails, nullptr) << e.description();
            EXPECT_NE(e.description().find(c.fails), std::string::npos) << e.description();
        }
    }
}

TEST(TrackToolSteps, RowsOutsideTheListStartNothingAndChangeNothing) {
    // The nearest values on either side of the valid rows 0 to 15.
    for (int bad : {-1, 16}) {
        FakeRunner f;
        EditorState state = trackState();
        // A selection unlike the initial one, so that a step which changed or cleared it before
        // checking the row would be noticed.
        state.selectCircuit(5, "track05.bmp", "skylin05.bmp");
        EXPECT_THROW(insertTrack(f.runner, state, bad, nullptr), Failure) << bad;
        EXPECT_THROW(extractTrack(f.runner, state, bad, nullptr), Failure) << bad;
        EXPECT_TRUE(f.host.starts.empty());
        EXPECT_EQ(state.selection().CircuitNumber, 5);
        EXPECT_EQ(state.selection().TrackFile, "track05.bmp");
        EXPECT_EQ(state.selection().SkyFile, "skylin05.bmp");
        EXPECT_EQ(state.gamePaths().CircuitsDir, kCircuits);
    }
}

} // namespace
} // namespace gw
