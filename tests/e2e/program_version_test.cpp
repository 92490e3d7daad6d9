// --version of both programs: the project's version, exit 0, and nothing else run (the
// command line needs no command for it, the editor starts no window and no thread).

#include "child_process.h"
#include "test_support.h"

#include <gtest/gtest.h>

namespace gw::test {
namespace {

TEST(ProgramVersion, CommandLinePrintsItsNameAndVersion) {
    for (const std::vector<std::string>& args : {std::vector<std::string>{"--version"},
                                                 {"--json", "--version"},
                                                 {"locate", "--version"}}) {
        SCOPED_TRACE(args.back() + " after " + std::to_string(args.size() - 1) + " words");
        const ChildResult r = runChild(binDir() / "gridwerk-cli", args);
        EXPECT_EQ(r.exitCode, 0) << r.err;
        EXPECT_EQ(r.out, "gridwerk-cli " GRIDWERK_TEST_VERSION "\n");
        EXPECT_EQ(r.err, "");
    }
}

#ifdef GRIDWERK_TEST_EDITOR
TEST(ProgramVersion, EditorPrintsItsVersionAndEnds) {
    // Without a Windows directory: --version must end before the game is looked for.
    const ChildResult r =
        runChild(binDir() / "gridwerk", {"--version"},
                 {{"QT_QPA_PLATFORM", "offscreen"}, {"GRIDWERK_WINDOWS_DIR", "/nonexistent"}});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, "Gridwerk " GRIDWERK_TEST_VERSION "\n");
}
#endif

} // namespace
} // namespace gw::test
