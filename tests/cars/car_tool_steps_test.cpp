/*
 * Checks the steps that run the outside car tools: extracting the twelve pictures, inserting one
 * or all of them, and converting a picture before its insert. A fake runner records each start
 * with its command line, folder and window style, and its onStart hook can play the tool by
 * writing files or throwing. The convert tests also use real files in a temporary folder, because
 * that step swaps pictures on disk. Their order is fixed: the converter starts, the wait callback
 * runs, the converted picture replaces the old one, the optional step is called and the insert
 * starts.
 */
#include "cars/car_tool_steps.h"
#include "fake_tool_host.h"
#include "install/team_table.h"
#include "platform/failure.h"
#include "test_support.h"
#include "tools/tool_output_check.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace gw {
namespace {

namespace fs = std::filesystem;
using test::FakeButton;
using test::FakeRunner;

constexpr const char* kCarDir = "C:\\F1RS\\f1datab\\voitures\\";
// The same folder as kCarDir without the final backslash, which is how the runs report their
// working folder. The command line keeps the backslash.
constexpr const char* kWorkdir = "C:\\F1RS\\f1datab\\voitures";
// The start of each f1rstex command: the program's full path, then the car folder as its first
// argument. The tests append the rest, which has to begin with a space.
constexpr const char* kRstex =
    "C:\\F1RS\\f1datab\\voitures\\f1rstex.exe C:\\F1RS\\f1datab\\voitures\\";

// A state that knows the game's folder but has no car file selected yet. Tests that need a
// selection make it themselves.
EditorState carState() {
    EditorState s;
    s.foundGame(kCarDir);
    return s;
}

TEST(CarToolSteps, ExtractAllRunsTheToolOnTheWholeArchiveInCarDir) {
    FakeRunner f;
    FakeButton button({1, 2, 3});
    extractAllCars(f.runner, carState(), &button);
    ASSERT_EQ(f.host.starts.size(), 1u);
    const auto& run = f.host.starts[0];
    EXPECT_EQ(run.text, std::string(kRstex) + " all");
    EXPECT_EQ(run.workdir, kWorkdir);
    EXPECT_EQ(run.currentDir, kWorkdir);
    EXPECT_EQ(run.style, WindowStyle::Hidden);
    EXPECT_EQ(run.title, "f1rstex");
    // The button may change colour during the run but must have its own back when the step
    // returns.
    EXPECT_EQ(button.background(), (Rgb{1, 2, 3}));
}

TEST(CarToolSteps, InsertSelectsTheRowAndRunsItsInsertCommand) {
    // The row is written plainly in the command but with two digits in the file name: row 3 gives
    // " 3 car03.bmp". Rows 0 and 11 are the ends of the table.
    const std::tuple<int, const char*, const char*> cases[] = {
        {0, " 0 car00.bmp", "car00.bmp"},
        {3, " 3 car03.bmp", "car03.bmp"},
        {11, " 11 car11.bmp", "car11.bmp"},
    };
    for (const auto& [row, tail, file] : cases) {
        FakeRunner f;
        EditorState state = carState();
        insertCar(f.runner, state, row, nullptr);
        ASSERT_EQ(f.host.starts.size(), 1u) << row;
        EXPECT_EQ(f.host.starts[0].text, std::string(kRstex) + tail);
        EXPECT_EQ(f.host.starts[0].currentDir, kWorkdir);
        EXPECT_EQ(f.host.starts[0].title, "f1rstex");
        // The insert also moves the selection to its row, which is why the state is passed in to
        // be changed.
        EXPECT_EQ(state.selection().TeamIndex, row);
        EXPECT_EQ(state.selection().CarFile, file);
    }
}

TEST(CarToolSteps, InsertOfARowOutsideTheTableStartsNothing) {
    FakeRunner f;
    EditorState state = carState();
    // A known selection to start from. The rows -1 and 12 lie just outside 0 to 11 and must be
    // refused before the selection is touched, so row 4 has to survive both.
    state.selectTeam(4, "car04.bmp");
    for (int bad : {-1, 12}) {
        try {
            insertCar(f.runner, state, bad, nullptr);
            ADD_FAILURE() << bad;
        } catch (const Failure& e) {
            EXPECT_EQ(e.number(), err::InvalidArgument);
        }
    }
    EXPECT_TRUE(f.host.starts.empty());
    EXPECT_EQ(state.selection().TeamIndex, 4);
    EXPECT_EQ(state.selection().CarFile, "car04.bmp");
}

TEST(CarToolSteps, InsertAllRunsTwelveInsertsInOrderAndReportsEachRow) {
    FakeRunner f;
    EditorState state = carState();
    std::vector<int> rows;
    std::vector<std::size_t> startsAtRow;
    // Notes how many tools had started when each row was reported. The expected counts 1 to 12
    // mean that row k is told after its own tool has started and before the next one does, with
    // row k still selected.
    insertAllCars(f.runner, state, nullptr, [&](int row) {
        rows.push_back(row);
        startsAtRow.push_back(f.host.starts.size());
        EXPECT_EQ(state.selection().CarFile, carFileName(row));
    });
    std::vector<std::string> expected;
    for (int row = 0; row < 12; ++row)
        expected.push_back(std::string(kRstex) + " " + std::to_string(row) + " " +
                           carFileName(row));
    EXPECT_EQ(f.host.texts(), expected);
    EXPECT_EQ(rows, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
    EXPECT_EQ(startsAtRow, (std::vector<std::size_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    for (const auto& run : f.host.starts)
        EXPECT_EQ(run.currentDir, kWorkdir);
    EXPECT_EQ(state.selection().CarFile, "car11.bmp");
}

TEST(CarToolSteps, InsertAllStopsAtTheRowWhoseToolCannotStart) {
    // Row 0 is the case where nothing comes before the failure, row 5 the one where some inserts
    // are already done.
    for (int failing : {0, 5}) {
        FakeRunner f;
        f.host.onStart = [&](const ToolCommand& c) {
            // The command is recognised by its end, the file name with the space before it. The
            // throw plays a tool that cannot be started.
            if (c.text().ends_with(" " + carFileName(failing)))
                throw Failure(err::FileNotFound, "File not found (could not run f1rstex.exe)");
        };
        EditorState state = carState();
        std::vector<int> rows;
        try {
            insertAllCars(f.runner, state, nullptr, [&](int row) { rows.push_back(row); });
            ADD_FAILURE() << "no failure at row " << failing;
        } catch (const Failure& e) {
            EXPECT_EQ(e.number(), err::FileNotFound);
        }
        // The failed start is not recorded and its row is not reported, so both counts equal the
        // failing row: with row 5, rows 0 to 4 ran and 6 to 11 were not tried.
        EXPECT_EQ(f.host.starts.size(), static_cast<std::size_t>(failing));
        EXPECT_EQ(rows.size(), static_cast<std::size_t>(failing));
    }
}

// Each run must leave what it is for: the extraction the twelve pictures in CarDir, an
// insertion the car archive changed. A tool playing each part passes; one that writes nothing
// (or the wrong file) fails the step, naming what it did not write.
TEST(CarToolSteps, ARunThatDidNotWriteWhatItIsForFailsTheStep) {
    std::vector<std::string> pictures;
    for (int row = 0; row < 12; ++row)
        pictures.push_back(std::string(kCarDir) + carFileName(row));
    const std::string archive = std::string(kCarDir) + "F1tdc.gar";
    struct Case {
        const char* name;
        std::function<void(FakeRunner&, EditorState&)> step;
        std::vector<std::string> writes; ///< what the tool that does its work writes
        const char* named;               ///< what the failure names when it writes nothing
    };
    const Case cases[] = {
        {"extract", [](FakeRunner& f, EditorState& s) { extractAllCars(f.runner, s, nullptr); },
         pictures, "did not write car00.bmp to car11.bmp in C:\\F1RS\\f1datab\\voitures\\"},
        {"insert",
         [](FakeRunner& f, EditorState& s) { insertCar(f.runner, s, 7, nullptr); },
         {archive},
         "did not write F1tdc.gar in C:\\F1RS\\f1datab\\voitures\\"},
        {"insert all",
         [](FakeRunner& f, EditorState& s) { insertAllCars(f.runner, s, nullptr, {}); },
         {archive},
         "did not write F1tdc.gar"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const bool works : {true, false}) {
            FakeRunner f;
            // Lets the host show files to the steps, so that their results are judged. The earlier
            // tests leave it unset, and their tools can write nothing without failing the step.
            f.host.seesFiles = true;
            f.host.write(archive); // an archive and old pictures are there before
            for (const auto& p : pictures)
                f.host.write(p);
            // The tool does its writing at the moment it starts. For INSERT ALL this means the
            // archive is written anew at each of the twelve starts, so each run passes on its own.
            // The idle tool writes a file nobody asked for, which must not count as the work.
            f.host.onStart = [&](const ToolCommand&) {
                if (works)
                    for (const auto& w : c.writes)
                        f.host.write(w);
                else
                    f.host.write(std::string(kCarDir) + "unrelated.txt");
            };
            EditorState state = carState();
            try {
                c.step(f, state);
                // Reaching this line means the step accepted the run, which is right only for the
                // tool that works. The handler below checks the opposite case.
                EXPECT_TRUE(works) << "passed for done";
            } catch (const ToolDidNothing& e) {
                EXPECT_FALSE(works) << e.description();
                EXPECT_EQ(e.number(), err::PathFileAccess);
                EXPECT_NE(e.description().find(c.named), std::string::npos) << e.description();
                EXPECT_EQ(f.host.starts.size(), 1u); // INSERT ALL stops at row 0
            }
        }
    }
}

// Row 3 is selected and its picture is a real file. The texts "24-bit picture" and "8-bit picture"
// stand for the contents before and after converting, so a test can tell which one is in place by
// reading car03.bmp.
class ConvertedInsertTest : public ::testing::Test {
  protected:
    ConvertedInsertTest() : paths_(config()) {
        fs::create_directories(dir());
        test::writeText(dir() / "car03.bmp", "24-bit picture");
        selectCarRow(state_, 3);
    }
    HostConfig config() {
        HostConfig c;
        c.drives['C'] = tmp_.path();
        return c;
    }
    fs::path dir() const { return tmp_.path() / "F1RS" / "f1datab" / "voitures"; }

    // Has to come before paths_, whose initialiser calls config() and needs the folder's path.
    test::TempDir tmp_{"gw-convert"};
    HostPaths paths_;
    FakeRunner f_;
    EditorState state_ = carState();
};

TEST_F(ConvertedInsertTest, ConvertedPictureReplacesThePictureAndTheInsertStarts) {
    std::size_t startsWhileWaiting = 0;
    // The wait callback plays the converter: it writes ncar03.bmp while the step waits for the
    // converter to end. The count it takes must be 1, which shows that the insert does not start
    // before the wait is over.
    insertConvertedCar(
        f_.runner, paths_, state_, ConvertOptions{},
        [&](ChildProcess&) {
            startsWhileWaiting = f_.host.starts.size();
            test::writeText(dir() / "ncar03.bmp", "8-bit picture");
        },
        nullptr);
    EXPECT_EQ(startsWhileWaiting, 1u);
    ASSERT_EQ(f_.host.starts.size(), 2u);
    const auto& convert = f_.host.starts[0];
    // The command has two spaces before the colour. ConvertOptions{} supplies the colour 255,0,255
    // and the depth 6.
    EXPECT_EQ(convert.text, "f1rspal.exe car03.bmp ncar03.bmp  255,0,255 6");
    EXPECT_EQ(convert.currentDir, kWorkdir);
    EXPECT_EQ(convert.style, WindowStyle::NormalFocus);
    const auto& insert = f_.host.starts[1];
    EXPECT_EQ(insert.text, std::string(kRstex) + " 3 car03.bmp");
    EXPECT_EQ(insert.currentDir, kWorkdir);
    EXPECT_EQ(insert.style, WindowStyle::Hidden);

    // The new content is under the old name and ncar03.bmp is gone, so the insert command can go
    // on naming car03.bmp.
    EXPECT_EQ(test::readText(dir() / "car03.bmp"), "8-bit picture");
    EXPECT_FALSE(fs::exists(dir() / "ncar03.bmp"));
    EXPECT_EQ(state_.insertWaitSeconds(), 4);
}

TEST_F(ConvertedInsertTest, TheConvertedStepRunsOnceThePictureIsInPlaceBeforeTheInsert) {
    std::vector<std::string> seen; // the picture's content and the starts so far, at the call
    std::size_t startsThen = 0;
    // The last argument is called between the swap and the insert. It reads the picture to prove
    // that the swap is done, and counts the starts to prove that the insert is still to come.
    insertConvertedCar(
        f_.runner, paths_, state_, ConvertOptions{},
        [&](ChildProcess&) { test::writeText(dir() / "ncar03.bmp", "8-bit picture"); }, nullptr,
        [&] {
            seen.push_back(test::readText(dir() / "car03.bmp"));
            startsThen = f_.host.starts.size();
        });
    EXPECT_EQ(seen, std::vector<std::string>{"8-bit picture"});
    EXPECT_EQ(startsThen, 1u) << "only the converter had started";
    EXPECT_EQ(f_.host.starts.size(), 2u);

    // Without a converted picture it is not called, and a failure it throws stops the insert.
    test::writeText(dir() / "car03.bmp", "24-bit picture");
    // A new runner, so that the starts above are not counted. The wait callback does nothing, and
    // the ncar03.bmp of the first run was moved away, so no converted picture can be found.
    FakeRunner idle;
    bool called = false;
    EXPECT_THROW(insertConvertedCar(
                     idle.runner, paths_, state_, ConvertOptions{}, [](ChildProcess&) {}, nullptr,
                     [&] { called = true; }),
                 Failure);
    EXPECT_FALSE(called);
    // Here the converted picture does arrive and the callback itself throws. Only the converter's
    // start may be on record afterwards.
    FakeRunner stopped;
    EXPECT_THROW(insertConvertedCar(
                     stopped.runner, paths_, state_, ConvertOptions{},
                     [&](ChildProcess&) { test::writeText(dir() / "ncar03.bmp", "x"); }, nullptr,
                     [] { throw Failure(err::InvalidPicture, "cannot be shown"); }),
                 Failure);
    EXPECT_EQ(stopped.host.starts.size(), 1u) << "no insert after the step failed";
}

// When the converter leaves nothing, the failure names the file that was expected, the old picture
// keeps its content and the converter is the only program started.
TEST_F(ConvertedInsertTest, WithoutTheConvertedFileThePictureStaysAndNothingIsInserted) {
    try {
        insertConvertedCar(
            f_.runner, paths_, state_, ConvertOptions{}, [](ChildProcess&) {}, nullptr);
        ADD_FAILURE() << "no failure";
    } catch (const Failure& e) {
        EXPECT_EQ(e.number(), err::FileNotFound);
        EXPECT_NE(e.description().find("C:\\F1RS\\f1datab\\voitures\\ncar03.bmp"),
                  std::string::npos)
            << e.description();
    }
    EXPECT_EQ(test::readText(dir() / "car03.bmp"), "24-bit picture");
    ASSERT_EQ(f_.host.starts.size(), 1u);
    EXPECT_TRUE(f_.host.starts[0].text.starts_with("f1rspal.exe "));
}

TEST_F(ConvertedInsertTest, ChosenOptionsGoIntoTheConvertCommand) {
    selectCarRow(state_, 7);
    // Here the converter's part is played at its start and the wait callback is left empty. The
    // program name is checked because the hook runs for the insert too, which must not write a new
    // ncar07.bmp.
    f_.host.onStart = [&](const ToolCommand& c) {
        if (c.programName() == "f1rspal.exe")
            test::writeText(dir() / "ncar07.bmp", "converted");
    };
    insertConvertedCar(f_.runner, paths_, state_, ConvertOptions{"0", "128", "64", "8"}, {},
                       nullptr);
    ASSERT_EQ(f_.host.starts.size(), 2u);
    // Four different values show that red, green, blue and depth each reach their own place:
    // 0,128,64 and then 8.
    EXPECT_EQ(f_.host.starts[0].text, "f1rspal.exe car07.bmp ncar07.bmp  0,128,64 8");
    EXPECT_EQ(f_.host.starts[1].text, std::string(kRstex) + " 7 car07.bmp");
    EXPECT_EQ(test::readText(dir() / "car07.bmp"), "converted");
}

TEST_F(ConvertedInsertTest, BadOptionsAreRefusedBeforeAnythingStarts) {
    // Text that is not a plain whole number is a type mismatch, and this covers a sign, an empty
    // field, a stray letter, leading zeros as in "007" and a second number after a space. A plain
    // number out of range is an overflow: a colour of 256, or a depth of 3 or 9.
    const std::tuple<ConvertOptions, int> cases[] = {
        {{"256", "0", "255", "6"}, err::Overflow},
        {{"255", "-1", "255", "6"}, err::TypeMismatch},
        {{"255", "0", "", "6"}, err::TypeMismatch},
        {{"255", "0", "2x5", "6"}, err::TypeMismatch},
        {{"007", "0", "255", "6"}, err::TypeMismatch},
        {{"255", "0", "255", "3"}, err::Overflow},
        {{"255", "0", "255", "9"}, err::Overflow},
        {{"255", "0", "255", "6 7"}, err::TypeMismatch},
    };
    for (const auto& [options, number] : cases) {
        try {
            insertConvertedCar(f_.runner, paths_, state_, options, {}, nullptr);
            ADD_FAILURE() << options.red << "," << options.green << "," << options.blue << " "
                          << options.depth;
        } catch (const Failure& e) {
            EXPECT_EQ(e.number(), number) << e.description();
        }
    }
    // One runner serves all the cases, so an empty list shows that none of them got as far as the
    // converter.
    EXPECT_TRUE(f_.host.starts.empty());
    // The limits themselves are accepted: colours 0 and 255, depths 4 and 8.
    EXPECT_NO_THROW(validateConvertOptions({"0", "0", "0", "4"}));
    EXPECT_NO_THROW(validateConvertOptions({"255", "255", "255", "8"}));
}

// The refusal must come before the converter starts, although the folder does hold a car03.bmp:
// what counts is the state that is passed in, not the files on disk.
TEST_F(ConvertedInsertTest, AStateWithNoSelectedCarStartsNothing) {
    EditorState fresh = carState(); // TeamIndex 0 with no CarFile yet
    try {
        insertConvertedCar(f_.runner, paths_, fresh, ConvertOptions{}, {}, nullptr);
        ADD_FAILURE() << "no failure";
    } catch (const Failure& e) {
        EXPECT_EQ(e.number(), err::InvalidArgument);
    }
    EXPECT_TRUE(f_.host.starts.empty());
}

TEST_F(ConvertedInsertTest, AnInsertThatHasEndedMustHaveChangedTheArchive) {
    const std::string archive = std::string(kCarDir) + "F1tdc.gar";
    for (const bool changes : {true, false}) {
        SCOPED_TRACE(changes);
        FakeRunner f;
        f.host.seesFiles = true;
        f.host.write(archive);
        // The two tools write to different places. The converted picture goes to the real folder,
        // where the swap looks for it, and the archive to the fake host, which is where the
        // insert's result is seen. With `changes` false the converter still succeeds, so only the
        // insert can be at fault.
        f.host.onStart = [&](const ToolCommand& c) {
            if (c.programName() == "f1rspal.exe")
                test::writeText(dir() / "ncar03.bmp", "converted");
            else if (changes)
                f.host.write(archive);
        };
        selectCarRow(state_, 3);
        // Without a button to flash (the command line) the insert is waited for; with one
        // it is judged once the flashing is over, here where it has ended already.
        FakeButton button({1, 1, 1});
        for (BusyButton* b :
             {static_cast<BusyButton*>(nullptr), static_cast<BusyButton*>(&button)}) {
            // Put back for each round, since the round before replaced it with the converted one.
            test::writeText(dir() / "car03.bmp", "24-bit picture");
            try {
                insertConvertedCar(f.runner, paths_, state_, ConvertOptions{}, {}, b);
                EXPECT_TRUE(changes) << "passed for done";
            } catch (const ToolDidNothing& e) {
                EXPECT_FALSE(changes);
                EXPECT_NE(e.description().find("did not write F1tdc.gar"), std::string::npos)
                    << e.description();
            }
        }
    }
}

TEST_F(ConvertedInsertTest, TheInsertButtonFlashesAndGetsItsColourBack) {
    FakeButton button({10, 20, 30});
    insertConvertedCar(
        f_.runner, paths_, state_, ConvertOptions{},
        [&](ChildProcess&) { test::writeText(dir() / "ncar03.bmp", "x"); }, &button);
    // At least one flash and the return to the old colour. It is an ASSERT because front() on an
    // empty history would be undefined.
    ASSERT_GE(button.history.size(), 2u);
    // The first colour set is already a flash colour from the palette, and the last check wants
    // the button's own colour back once the step has returned.
    EXPECT_EQ(button.history.front(), kPcPalette[static_cast<std::size_t>(busyFlashIndex(0.5))]);
    EXPECT_EQ(button.background(), (Rgb{10, 20, 30}));
}

} // namespace
} // namespace gw
