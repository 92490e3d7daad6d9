// What the calls of a writing command show: every temporary file flushed before it is renamed
// into place and its folder flushed after, every in-place record write flushed before its
// file is closed. And memory running out at any allocation of a command ends it with an
// "Error N - ..." line, never an abort.

#include "fault_trace.h"

#include <algorithm>
#include <iostream>

namespace gw::test {
namespace fs = std::filesystem;

namespace {

bool isFlush(const TraceCall& c) {
    return c.call == "fsync" || c.call == "fdatasync";
}

// Every call on the descriptor opened by call `open`, up to its close.
std::vector<const TraceCall*> callsOnDescriptor(const Trace& t, std::size_t open) {
    std::vector<const TraceCall*> out;
    const int fd = static_cast<int>(t.calls[open].result);
    for (std::size_t i = open + 1; i < t.calls.size(); ++i) {
        const TraceCall& c = t.calls[i];
        if (c.fd != fd)
            continue;
        if (c.call == "open")
            break;
        out.push_back(&c);
        if (c.call == "close")
            break;
    }
    return out;
}

} // namespace

class TracedRun : public CliTest, public ::testing::WithParamInterface<WritingCommand> {
  protected:
    void SetUp() override {
        CliTest::SetUp();
        ASSERT_EQ(cli({"cars", "extract"}).exitCode, 0);
        args_ = preparedArguments(GetParam(), scratch(), carDir());
    }
    std::vector<std::string> args_;
    TempDir traces_{"gw-trace"};
};

TEST_P(TracedRun, EveryReplacementIsFlushedBeforeAndAfterItsRename) {
    const ChildResult r = cli(args_, faultEnvironment(traces_ / "trace"));
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const Trace t = readTrace(traces_ / "trace");
    int renames = 0;
    for (std::size_t i = 0; i < t.calls.size(); ++i) {
        const TraceCall& rename = t.calls[i];
        if (rename.call != "rename" || rename.result != 0)
            continue;
        ++renames;
        SCOPED_TRACE("rename of " + rename.path + " over " + rename.path2);
        // The file renamed was flushed after its last write and before the rename.
        long lastWrite = 0, flushed = 0;
        for (std::size_t j = 0; j < i; ++j) {
            const TraceCall& c = t.calls[j];
            if (c.path != rename.path)
                continue;
            if (c.call == "write" || c.call == "pwrite")
                lastWrite = c.index;
            if (isFlush(c) && c.result == 0)
                flushed = c.index;
        }
        EXPECT_GT(flushed, 0) << "never flushed";
        EXPECT_GT(flushed, lastWrite) << "written after its flush";
        // Then the folder that holds the new name.
        const std::string folder = fs::path(rename.path2).parent_path().string();
        const bool folderFlushed = std::any_of(
            t.calls.begin() + static_cast<std::ptrdiff_t>(i) + 1, t.calls.end(),
            [&](const TraceCall& c) { return isFlush(c) && c.path == folder && c.result == 0; });
        EXPECT_TRUE(folderFlushed) << "the folder " << folder << " was not flushed after it";
    }
    const bool inPlace = std::any_of(t.calls.begin(), t.calls.end(),
                                     [](const TraceCall& c) { return c.call == "pwrite"; });
    EXPECT_TRUE(renames > 0 || inPlace) << "the command wrote nothing the trace shows";
}

TEST_P(TracedRun, EveryRecordWriteIsFlushedBeforeItsFileIsClosed) {
    const ChildResult r = cli(args_, faultEnvironment(traces_ / "trace"));
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const Trace t = readTrace(traces_ / "trace");
    for (std::size_t i = 0; i < t.calls.size(); ++i) {
        if (t.calls[i].call != "open")
            continue;
        long lastWrite = 0, flushed = 0, closed = 0;
        for (const TraceCall* c : callsOnDescriptor(t, i)) {
            if (c->call == "pwrite" || c->call == "write")
                lastWrite = c->index;
            if (isFlush(*c) && c->result == 0)
                flushed = c->index;
            if (c->call == "close")
                closed = c->index;
        }
        if (lastWrite == 0)
            continue;
        SCOPED_TRACE("writes to " + t.calls[i].path);
        EXPECT_GT(flushed, lastWrite) << "not flushed after its last write";
        EXPECT_GT(closed, flushed) << "closed before it was flushed";
    }
}

INSTANTIATE_TEST_SUITE_P(Commands, TracedRun, ::testing::ValuesIn(writingCommands()),
                         [](const auto& info) { return info.param.name; });

// A car set load renames twelve pictures into the car folder and flushes the folder once,
// after the last of them; a load that fails at a picture has flushed the folder for the
// pictures before it by the time it reports the failure.
class CarSetLoadFlush : public CliTest {
  protected:
    void SetUp() override {
        CliTest::SetUp();
        ASSERT_EQ(cli({"cars", "extract"}).exitCode, 0);
        const auto& all = writingCommands();
        const auto load = std::find_if(
            all.begin(), all.end(), [](const WritingCommand& c) { return c.name == "CarSetLoad"; });
        ASSERT_NE(load, all.end());
        args_ = preparedArguments(*load, scratch(), carDir());
        for (int k = 0; k < 12; ++k)
            before_.push_back(readBytes(picture(k)));
    }
    fs::path picture(int k) const {
        return carDir() / ((k < 10 ? "car0" : "car") + std::to_string(k) + ".bmp");
    }
    // The indices of the successful renames into the car folder and of its successful flushes.
    void renamesAndFlushes(const Trace& t, std::vector<long>& renames, std::vector<long>& flushes) {
        const std::string folder = fs::path(carDir() / "car00.bmp").parent_path().string();
        for (const TraceCall& c : t.calls) {
            if (c.call == "rename" && c.result == 0 &&
                fs::path(c.path2).parent_path().string() == folder)
                renames.push_back(c.index);
            if (isFlush(c) && c.result == 0 && c.path == folder)
                flushes.push_back(c.index);
        }
    }
    std::vector<std::string> args_;
    std::vector<std::vector<std::byte>> before_;
    TempDir traces_{"gw-trace"};
};

TEST_F(CarSetLoadFlush, TheCarFolderIsFlushedOnceAfterTheLastRename) {
    const ChildResult r = cli(args_, faultEnvironment(traces_ / "trace"));
    ASSERT_EQ(r.exitCode, 0) << r.err;
    std::vector<long> renames, flushes;
    renamesAndFlushes(readTrace(traces_ / "trace"), renames, flushes);
    ASSERT_EQ(renames.size(), 12u);
    ASSERT_EQ(flushes.size(), 1u);
    EXPECT_GT(flushes[0], renames.back());
}

TEST_F(CarSetLoadFlush, AFailingPictureIsReportedAfterTheOnesBeforeItAreFlushed) {
    const ChildResult clean = cli(args_, faultEnvironment(traces_ / "clean"));
    ASSERT_EQ(clean.exitCode, 0) << clean.err;
    std::vector<long> cleanRenames, cleanFlushes;
    renamesAndFlushes(readTrace(traces_ / "clean"), cleanRenames, cleanFlushes);
    ASSERT_EQ(cleanRenames.size(), 12u);
    const std::vector<std::vector<std::byte>> loaded = [&] {
        std::vector<std::vector<std::byte>> out;
        for (int k = 0; k < 12; ++k)
            out.push_back(readBytes(picture(k)));
        return out;
    }();
    for (int k = 0; k < 12; ++k)
        writeBytes(picture(k), before_[static_cast<std::size_t>(k)]);

    // The rename of picture 6 fails.
    const ChildResult r = cli(args_, faultEnvironment(traces_ / "failed", cleanRenames[6], "eio"));
    ASSERT_EQ(r.exitCode, 1) << r.err;
    EXPECT_NE(r.err.find("car06.bmp"), std::string::npos) << r.err;
    std::vector<long> renames, flushes;
    renamesAndFlushes(readTrace(traces_ / "failed"), renames, flushes);
    ASSERT_EQ(renames.size(), 6u);
    ASSERT_EQ(flushes.size(), 1u);
    EXPECT_GT(flushes[0], renames.back());
    for (int k = 0; k < 12; ++k)
        EXPECT_EQ(readBytes(picture(k)), k < 6 ? loaded[static_cast<std::size_t>(k)]
                                               : before_[static_cast<std::size_t>(k)])
            << "car picture " << k;
}

// Memory running out: every allocation of the command's main in turn fails once. In the text
// form: the JSON library allocates while it destroys a document, where no failure can be
// caught.
class OutOfMemory : public CliTest, public ::testing::WithParamInterface<WritingCommand> {};

TEST_P(OutOfMemory, EveryAllocationFailedInTurnEndsWithAnErrorLine) {
    const WritingCommand& command = GetParam();
    ASSERT_EQ(cli({"cars", "extract"}).exitCode, 0);
    if (command.prepare)
        command.prepare(scratch(), carDir());
    std::vector<std::string> args;
    for (const std::string& a : command.args)
        args.push_back(expand(a, scratch()));
    TempDir traces("gw-trace");
    const ChildResult clean = cli(args, faultEnvironment(traces / "clean"));
    ASSERT_EQ(clean.exitCode, 0) << clean.err;
    const long allocations = readTrace(traces / "clean").allocations;
    ASSERT_GT(allocations, 100) << "the library counted no allocations";

    // Every allocation would take minutes for the larger commands; a stride that is prime
    // to the loops' lengths still meets every stage of the command.
    const long stride = allocations > 1500 ? 7 : 1;
    int failed = 0;
    for (long n = 1; n <= allocations; n += stride) {
        SCOPED_TRACE("allocation " + std::to_string(n) + " of " + std::to_string(allocations));
        const ChildResult r = cli(args, faultEnvironment(traces / "oom", 0, {}, n));
        ASSERT_EQ(r.signal, 0) << r.err;
        ASSERT_TRUE(r.exitCode == 0 || r.exitCode == 1) << r.exitCode << "\n" << r.err;
        if (r.exitCode == 0)
            continue;
        ++failed;
        ASSERT_EQ(r.err.rfind("Error  7 - Out of memory\n", 0), 0u) << r.err;
    }
    EXPECT_GT(failed, 0);
    std::cout << "[ figures  ] " << command.name << ": " << allocations << " allocations, "
              << (allocations + stride - 1) / stride << " runs, " << failed
              << " ended with Error 7, none aborted\n";
}

// The commands that run no tool (a tool run makes each turn slow, and its allocations are
// the same as those of the others).
std::vector<WritingCommand> commandsWithoutTools() {
    std::vector<WritingCommand> out;
    for (const WritingCommand& c : writingCommands())
        if (c.args[0] != "cars" && c.args[0] != "tracks")
            out.push_back(c);
    return out;
}

INSTANTIATE_TEST_SUITE_P(Commands, OutOfMemory, ::testing::ValuesIn(commandsWithoutTools()),
                         [](const auto& info) { return info.param.name; });

} // namespace gw::test
