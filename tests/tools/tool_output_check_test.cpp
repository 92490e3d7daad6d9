// A run that did not write what it must is a failure naming the tool, its command text and
// what is missing; a run that wrote it passes, however its file system's clock is grained.

#include "../cars/fake_tool_host.h"
#include "tools/tool_output_check.h"

#include <gtest/gtest.h>

namespace gw {
namespace {

using test::FakeToolHost;

// Supplies the program name and command text that the failure descriptions quote. No test here
// starts it; the fake host's files are changed directly instead.
const ToolCommand kTool = trackExtractCommand("C:\\G", 3);
// Three names in a row in one folder, so the descriptions can show a run of names, a pair and a
// single one.
const std::vector<std::string> kFiles = {"C:\\G\\a.bmp", "C:\\G\\b.bmp", "C:\\G\\c.bmp"};

// The three index lists are played in the order before, written, removed, with the check created
// between the first two.
struct FilesCase {
    const char* name;
    std::vector<int> before;  ///< files (index into kFiles) there before the run
    std::vector<int> written; ///< files the tool writes
    std::vector<int> removed; ///< files the tool removes
    int number;               ///< 0: the run passes
    const char* says;         ///< what the description says after "f1tradv.exe ran but "
};

TEST(ToolOutputCheck, EachFileMustBeThereAndWrittenByTheRun) {
    // Missing files outrank stale ones: with a.bmp stale and the other two absent, the number is
    // FileNotFound and the stale file is only added after "nor". Three names are shortened to
    // "a.bmp to c.bmp", two are joined by "and", and the verb follows the count.
    const FilesCase cases[] = {
        {"all new", {}, {0, 1, 2}, {}, 0, ""},
        {"all rewritten", {0, 1, 2}, {0, 1, 2}, {}, 0, ""},
        {"none there",
         {},
         {},
         {},
         err::FileNotFound,
         "did not write a.bmp to c.bmp in C:\\G\\: they are not there"},
        {"all stale",
         {0, 1, 2},
         {},
         {},
         err::PathFileAccess,
         "did not write a.bmp to c.bmp in C:\\G\\: they are as they were before the run"},
        {"two stale",
         {0, 1, 2},
         {1},
         {},
         err::PathFileAccess,
         "did not write a.bmp and c.bmp in C:\\G\\: they are as they were before the run"},
        {"two missing",
         {},
         {0},
         {},
         err::FileNotFound,
         "did not write b.bmp and c.bmp in C:\\G\\: they are not there"},
        {"missing and stale",
         {0},
         {},
         {},
         err::FileNotFound,
         "did not write b.bmp and c.bmp in C:\\G\\: they are not there, nor a.bmp: it is as it "
         "was before the run"},
        {"one removed",
         {0, 1, 2},
         {0, 2},
         {1},
         err::FileNotFound,
         "did not write b.bmp in C:\\G\\: it is not there"},
    };
    for (const FilesCase& c : cases) {
        SCOPED_TRACE(c.name);
        FakeToolHost host;
        // Without this the fake host looks at no file and the check would pass whatever the case
        // does, as the dry run test below shows.
        host.seesFiles = true;
        for (int i : c.before)
            host.write(kFiles[static_cast<std::size_t>(i)]);
        // Must come after the files of `before` and before those of `written`, since verify
        // compares the files with how they were when the check was made. Created later, it would
        // take the tool's own writes for the old state.
        const ToolOutputCheck check = ToolOutputCheck::files(host, kTool, kFiles);
        for (int i : c.written)
            host.write(kFiles[static_cast<std::size_t>(i)]);
        for (int i : c.removed)
            host.files.erase(kFiles[static_cast<std::size_t>(i)]);
        // Both kinds of surprise are caught: a pass where a failure was due trips the check for
        // number 0, and a failure where a pass was due arrives in the handler with a number other
        // than 0.
        try {
            check.verify({0});
            EXPECT_EQ(c.number, 0) << "passed";
        } catch (const ToolDidNothing& f) {
            EXPECT_EQ(f.number(), c.number);
            EXPECT_EQ(f.description(), failureWords(c.number) + " (f1tradv.exe ran but " + c.says +
                                           "; its command was " + kTool.text() + ")");
        }
    }
}

TEST(ToolOutputCheck, AnyChangeOfTheStampCountsAsAWrite) {
    // A file replaced by a rename keeps its size and may keep its time on a coarse clock:
    // its new inode tells. One rewritten in place shows by its change time.
    FileStamp base{true, 66614, 1000, 1000, 7, 1};
    FileStamp renamed = base;
    renamed.inode = 8;
    FileStamp inPlace = base;
    inPlace.changedNs = 1001;
    // The size is the same before and after in both rounds, so a comparison by size alone would
    // call the file stale.
    for (const FileStamp& after : {renamed, inPlace}) {
        FakeToolHost host;
        host.seesFiles = true;
        host.files[kFiles[0]] = base;
        const ToolOutputCheck check = ToolOutputCheck::files(host, kTool, {kFiles[0]});
        host.files[kFiles[0]] = after;
        EXPECT_NO_THROW(check.verify({0}));
    }
}

TEST(ToolOutputCheck, AHostThatLooksAtNoFileChecksNothing) {
    FakeToolHost host; // a dry run
    EXPECT_NO_THROW(ToolOutputCheck::files(host, kTool, kFiles).verify({0}));
    // Even exit status 1 passes here, so a dry run is not failed for its status either.
    EXPECT_NO_THROW(ToolOutputCheck::folderChange(host, kTool, "C:\\G").verify({1}));
}

// Two conditions must hold: a file directly in the folder has changed or been added, and the exit
// status is 0 if it is known. An unknown status does not fail the run.
TEST(ToolOutputCheck, AFolderMustChangeAndTheToolEndWell) {
    const ToolCommand insert = trackInsertCommand("C:\\G", 3, "track03.bmp", "skylin03.bmp");
    struct Case {
        const char* name;
        std::function<void(FakeToolHost&)> tool;
        std::optional<int> exit;
        const char* says; ///< nullptr: passes
    };
    // The write to sub\x shows that folders below are not looked at. The last case does change a
    // file, so only its status 3 can make it fail.
    const Case cases[] = {
        {"a file changed", [](FakeToolHost& h) { h.write("C:\\G\\f1circ.gar"); }, 0, nullptr},
        {"a file added", [](FakeToolHost& h) { h.write("C:\\G\\new.dat"); }, 0, nullptr},
        {"exit unknown", [](FakeToolHost& h) { h.write("C:\\G\\f1circ.gar"); }, std::nullopt,
         nullptr},
        {"nothing changed", [](FakeToolHost&) {}, 0, "ran but changed no file in C:\\G"},
        {"only another folder", [](FakeToolHost& h) { h.write("C:\\G\\sub\\x"); }, 0,
         "ran but changed no file in C:\\G"},
        {"exit status 3", [](FakeToolHost& h) { h.write("C:\\G\\f1circ.gar"); }, 3,
         "ended with exit status 3 in C:\\G"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeToolHost host;
        host.seesFiles = true;
        // These files are there before the check is made, so writing f1circ.gar again counts as a
        // change and new.dat as an addition.
        host.write("C:\\G\\f1circ.gar");
        host.write("C:\\G\\track03.bmp");
        const ToolOutputCheck check = ToolOutputCheck::folderChange(host, insert, "C:\\G");
        c.tool(host);
        try {
            check.verify({c.exit});
            EXPECT_EQ(c.says, nullptr) << "passed";
        } catch (const ToolDidNothing& f) {
            // Has to be an ASSERT: it leaves the test before `says` is made into a std::string
            // below, which must not be done with a null pointer.
            ASSERT_NE(c.says, nullptr) << f.description();
            EXPECT_EQ(f.number(), err::PathFileAccess);
            EXPECT_EQ(f.description(), "Path/File access error (f1tradv.exe " +
                                           std::string(c.says) + "; its command was " +
                                           insert.text() + ")");
        }
    }
}

} // namespace
} // namespace gw
