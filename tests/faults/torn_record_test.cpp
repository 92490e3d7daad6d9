// A record write cut short on a disk where every later write fails (a full copy-on-write
// file system, where even an overwrite needs space): the old bytes cannot be put back at
// once, but the journal holds them, and the next command puts the record back whole.

#include "cli_fixture.h"
#include "fault_trace.h"

#include <algorithm>

namespace gw::test {
namespace fs = std::filesystem;

namespace {
const std::string kBank = kDataDir + "resson\\bnk_0.bnm";
} // namespace

class TornRecord : public CliTest {
  protected:
    TempDir traces_{"gw-torn"};
};

TEST_F(TornRecord, ARecordLeftPartOldPartNewIsPutBackByTheNextCommand) {
    const std::vector<std::string> args = {"sound-set", "7",         "--size", "1234",
                                           "--volume",  "99",        "--rate", "44100",
                                           "--stored",  "Internally"};
    const fs::path bank = host(kBank);
    const std::vector<std::byte> before = readBytes(bank);
    const ChildResult clean = cli(args, faultEnvironment(traces_.path() / "clean"));
    ASSERT_EQ(clean.exitCode, 0) << clean.err;
    const std::vector<std::byte> after = readBytes(bank);
    ASSERT_NE(after, before);
    const Trace trace = readTrace(traces_.path() / "clean");
    const auto record = std::find_if(trace.calls.begin(), trace.calls.end(), [](const auto& c) {
        return c.call == "pwrite" && fs::path(c.path).filename() == "bnk_0.bnm";
    });
    ASSERT_NE(record, trace.calls.end()) << "no record write seen";
    writeBytes(bank, before);

    const fs::path faulted = traces_.path() / "full";
    std::map<std::string, std::string> env = faultEnvironment(faulted, record->index, "full");
    const ChildResult torn = cli(args, env);
    EXPECT_EQ(torn.exitCode, 1) << torn.err;
    EXPECT_NE(torn.err.find("may be part new and part old"), std::string::npos) << torn.err;
    EXPECT_NE(torn.err.find("puts them back"), std::string::npos) << torn.err;
    const std::vector<std::byte> left = readBytes(bank);
    ASSERT_NE(left, before) << "the fault did not tear the record";
    ASSERT_NE(left, after);

    // The next command, whatever it is, finds the journal and puts the record back.
    const std::map<std::string, std::string> plain = {{"XDG_DATA_HOME", env["XDG_DATA_HOME"]}};
    const ChildResult next = cli({"sounds"}, plain);
    EXPECT_EQ(next.exitCode, 0) << next.err;
    EXPECT_NE(next.err.find("put back bytes "), std::string::npos) << next.err;
    EXPECT_EQ(readBytes(bank), before);
    const ChildResult listed = cli({"backup", "list", "--json"}, plain);
    ASSERT_EQ(listed.exitCode, 0) << listed.err;
    EXPECT_EQ(jsonOf(listed)["kept"][0]["state"], "unchanged");
    // And only once: a second command finds nothing to put back.
    const ChildResult again = cli({"sounds"}, plain);
    EXPECT_EQ(again.err.find("put back"), std::string::npos) << again.err;
}

} // namespace gw::test
