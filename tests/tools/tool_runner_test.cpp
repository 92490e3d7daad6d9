/*
 * Drives ToolRunner through whole runs without a real process or window. A Script says at which
 * looks the window shows and at which wait the process ends; the fakes for host, process and
 * button write into one shared Log, so a test can compare the exact order of entering the folder,
 * starting, looking and flashing. Because progress is counted in looks and waits, the clock
 * matters only where a test sets a short time limit or flashes for a given time.
 */
#include "platform/failure.h"
#include "tools/tool_runner.h"

#include <gtest/gtest.h>
#include <thread>

namespace gw {
namespace {

// A tool whose window shows from look `appearAt` to look `vanishAt`, and whose process ends
// after `endAfter` waits.
struct Script {
    // Looks are numbered from 0 and `vanishAt` is the first one without the window: with 2 and 6,
    // looks 0 and 1 miss it, 2 to 5 see it and 6 finds it gone. Equal values mean a window that
    // never shows.
    int appearAt = 2;
    int vanishAt = 6;
    // So many waits that the process outlasts the window unless a test says otherwise.
    int endAfter = 1000000;
    bool seesWindows = true;
    int exitCode = 0;
};

// What happened in a run. It lives in the test and not in the fakes because the process object
// belongs to the runner's side and may be gone when the test looks; it must outlive the fakes,
// which hold references to it.
struct Log {
    std::vector<std::string> events;
    int looks = 0;
    bool killed = false;
};

class FakeChild : public ChildProcess {
  public:
    FakeChild(Log& log, int endAfter, int code) : log_(log), left_(endAfter), code_(code) {}
    // Ignores the duration: each call is one wait. With `endAfter` 3 the count goes 2, 1, 0 and
    // the third call reports the end, as do later ones. A killed process has ended at once,
    // without counting down.
    bool waitFor(std::chrono::milliseconds) override {
        if (log_.killed)
            return true;
        return --left_ <= 0;
    }
    void kill() override { log_.killed = true; }
    // -1 stands for a process that has not come to its own end, a killed one included.
    int exitCode() const override { return left_ <= 0 ? code_ : -1; }

  private:
    Log& log_;
    int left_;
    int code_;
};

class FakeHost : public ToolHost {
  public:
    FakeHost(Log& log, Script s) : log_(log), s_(s) {}
    void setCurrentDirectory(const std::string& d) override { log_.events.push_back("cd " + d); }
    std::unique_ptr<ChildProcess> start(const ToolCommand& c) override {
        // Thrown before the start is logged, so a failed start leaves only the "cd" event.
        if (failStart)
            throw Failure(err::FileNotFound, "File not found (could not start " + c.program + ")");
        log_.events.push_back("start " + c.text());
        return std::make_unique<FakeChild>(log_, s_.endAfter, s_.exitCode);
    }
    bool seesWindows() const override { return s_.seesWindows; }
    bool findWindow(const std::string& title) override {
        // Takes this look's number and then counts it; looks for different titles share the one
        // count.
        int look = log_.looks++;
        bool there = look >= s_.appearAt && look < s_.vanishAt;
        log_.events.push_back(std::string("look ") + title + (there ? " 1" : " 0"));
        return there;
    }
    bool failStart = false;

  private:
    Log& log_;
    Script s_;
};

class FakeButton : public BusyButton {
  public:
    explicit FakeButton(Log& log) : log_(log) {}
    Rgb background() const override { return colour; }
    // Each colour set is logged as "flash", the final return to the old colour too, so counts of
    // flashes include that one.
    void setBackground(Rgb c) override {
        colour = c;
        log_.events.push_back("flash");
    }
    // The colour to come back to; the tests compare with it after a run.
    Rgb colour{10, 20, 30};

  private:
    Log& log_;
};

// Stands in for the player: says yes to the first `keepAnswers` questions about waiting on and no
// after that. With the default of 0 the first question already stops the tool.
class FakeWait : public ToolWait {
  public:
    void pump() override { ++pumps; }
    bool keepWaiting(const ToolCommand&, std::chrono::seconds) override {
        ++asked;
        return asked <= keepAnswers;
    }
    int pumps = 0, asked = 0, keepAnswers = 0;
};

// Options for quick runs: with no pause between flashes, each look that sees the window is
// followed by one, which makes the event lists exact. The limit of an hour is out of reach, so
// tests about the limit replace it.
ToolRunnerOptions fast() {
    ToolRunnerOptions o;
    o.pollInterval = std::chrono::milliseconds(1);
    o.flashInterval = std::chrono::milliseconds(0);
    o.timeLimit = std::chrono::seconds(3600);
    return o;
}

RandomSource fixedRandom() {
    return [] { return 0.0; };
}

// The command shared by the tests. Its folder is entered without the backslash at the end, and the
// window looked for is titled f1rstex, as the event lists show.
const ToolCommand kCmd = carExtractAllCommand("C:\\F1RS\\f1datab\\voitures\\");

TEST(ToolRunnerTest, TwoPhasesFlashOnlyWhileTheWindowIsThere) {
    Log log;
    FakeHost host(log, Script{});
    FakeWait wait;
    FakeButton button(log);
    ToolRunner runner(host, wait, fixedRandom(), fast());
    runner.run(kCmd, &button);

    // Seven looks, 0 to 6: the window is found at look 2, looks 3 to 5 see it and flash once each,
    // and look 6 ends the run. The fourth flash is the restored colour.
    std::vector<std::string> expected = {
        "cd C:\\F1RS\\f1datab\\voitures", "start " + kCmd.text(), "look f1rstex 0",
        "look f1rstex 0", "look f1rstex 1",
        // vanish phase: a look, then a flash, until the window has gone
        "look f1rstex 1", "flash", "look f1rstex 1", "flash", "look f1rstex 1", "flash",
        // gone: the remembered colour is set back
        "look f1rstex 0", "flash"};
    EXPECT_EQ(log.events, expected);
    // The colour from when the window appeared is back.
    EXPECT_EQ(button.colour, (Rgb{10, 20, 30}));
    EXPECT_GT(wait.pumps, 0);
}

TEST(ToolRunnerTest, StartThenWaitIsTheRunInTwoHalves) {
    // The same script run whole and in halves: start() only enters the folder and starts,
    // wait() looks and flashes exactly as run() does after its start.
    Log whole;
    {
        FakeHost host(whole, Script{});
        FakeWait wait;
        FakeButton button(whole);
        ToolRunner(host, wait, fixedRandom(), fast()).run(kCmd, &button);
    }
    Log halves;
    FakeHost host(halves, Script{});
    FakeWait wait;
    FakeButton button(halves);
    ToolRunner runner(host, wait, fixedRandom(), fast());
    StartedTool tool = runner.start(kCmd);
    const std::vector<std::string> started = {"cd C:\\F1RS\\f1datab\\voitures",
                                              "start " + kCmd.text()};
    EXPECT_EQ(halves.events, started);
    // Starting alone does not pump; that belongs to the waiting.
    EXPECT_EQ(wait.pumps, 0);
    EXPECT_EQ(tool.command.text(), kCmd.text());
    runner.wait(tool, &button);
    EXPECT_EQ(halves.events, whole.events);
    EXPECT_EQ(button.colour, (Rgb{10, 20, 30}));
}

TEST(ToolRunnerTest, TheTimeLimitOfAWaitCountsFromTheWaitsStart) {
    // A tool started long before its wait is not asked about at once: the player has waited
    // for it only since the wait began.
    Log log;
    // No windows to look for, and the process ends at the third wait, a few milliseconds after the
    // wait begins.
    FakeHost host(log, Script{0, 0, 3, false});
    FakeWait wait;
    auto o = fast();
    o.timeLimit = std::chrono::seconds(1);
    ToolRunner runner(host, wait, fixedRandom(), o);
    StartedTool tool = runner.start(kCmd);
    // Longer than the limit of 1 second. Were the time counted from the start, the question would
    // come up, FakeWait would answer no, and the tool would be killed.
    std::this_thread::sleep_for(std::chrono::milliseconds(1100));
    EXPECT_NO_THROW(runner.wait(tool, nullptr));
    EXPECT_EQ(wait.asked, 0);
    EXPECT_FALSE(log.killed);
}

// The button may be null. The script is the one that gives four flashes with a button, so their
// absence comes from the missing button alone.
TEST(ToolRunnerTest, NoBusyButtonMeansNoFlash) {
    Log log;
    FakeHost host(log, Script{});
    FakeWait wait;
    ToolRunner runner(host, wait, fixedRandom(), fast());
    runner.run(kCmd, nullptr);
    EXPECT_EQ(std::count(log.events.begin(), log.events.end(), "flash"), 0);
}

TEST(ToolRunnerTest, AToolThatEndsWithoutAWindowHasFinished) {
    Log log;
    // The window never shows and the process ends at the third wait. The colour is not even set
    // back, as it was never changed.
    FakeHost host(log, Script{1000, 1000, 3, true});
    FakeWait wait;
    FakeButton button(log);
    ToolRunner runner(host, wait, fixedRandom(), fast());
    runner.run(kCmd, &button);
    EXPECT_EQ(std::count(log.events.begin(), log.events.end(), "flash"), 0);
    EXPECT_EQ(button.colour, (Rgb{10, 20, 30}));
}

TEST(ToolRunnerTest, AWindowThatAppearsJustAsTheProcessEndsIsWaitedFor) {
    // The process ends at the wait after which the window first shows (a launcher that ends
    // as the tool it started opens its window): the run goes on until the window has gone.
    Log log;
    // The second wait reports the end, after looks 0 and 1 have found nothing. Giving up there
    // would miss the window that look 2 finds. From then on the events are those of a process that
    // is still running.
    FakeHost host(log, Script{2, 6, 2, true});
    FakeWait wait;
    FakeButton button(log);
    ToolRunner runner(host, wait, fixedRandom(), fast());
    runner.run(kCmd, &button);
    const std::vector<std::string> expected = {
        "cd C:\\F1RS\\f1datab\\voitures", "start " + kCmd.text(), "look f1rstex 0",
        "look f1rstex 0",
        // the process has ended; a last look finds the window
        "look f1rstex 1",
        // vanishing as for any run
        "look f1rstex 1", "flash", "look f1rstex 1", "flash", "look f1rstex 1", "flash",
        "look f1rstex 0", "flash"};
    EXPECT_EQ(log.events, expected);
    EXPECT_EQ(button.colour, (Rgb{10, 20, 30}));
}

// On a host that cannot see windows the button flashes for as long as the process runs. The fourth
// wait reports the end, so only the three before it are followed by a flash.
TEST(ToolRunnerTest, WithoutWindowsTheWaitIsForTheProcess) {
    Log log;
    FakeHost host(log, Script{0, 0, 4, false});
    FakeWait wait;
    FakeButton button(log);
    ToolRunner runner(host, wait, fixedRandom(), fast());
    runner.run(kCmd, &button);
    EXPECT_EQ(log.looks, 0);
    EXPECT_EQ(std::count(log.events.begin(), log.events.end(), "flash"),
              3 + 1); // three waits, one restore
    EXPECT_EQ(button.colour, (Rgb{10, 20, 30}));
}

// In the third case the process outlives its window, so its status is known only if the runner
// goes on waiting a little after the window has gone. The fourth shows that this has an end: the
// run returns without a status instead of waiting for the process.
TEST(ToolRunnerTest, TheOutcomeHasTheExitStatusOnceTheProcessHasEnded) {
    struct Case {
        Script script;
        std::optional<int> exit;
    };
    const Case cases[] = {
        {{0, 0, 3, false, 4}, 4},       // waited for the process: its status
        {{1000, 1000, 3, true, 0}, 0},  // ended without a window
        {{2, 6, 9, true, 5}, 5},        // ended a moment after its window went
        {{2, 6, 1000000, true, 0}, {}}, // still running long after: not known
    };
    for (const Case& c : cases) {
        Log log;
        FakeHost host(log, c.script);
        FakeWait wait;
        ToolRunner runner(host, wait, fixedRandom(), fast());
        EXPECT_EQ(runner.run(kCmd, nullptr).exitCode, c.exit);
    }
}

TEST(ToolRunnerTest, PastTheLimitKeepWaitingGoesOn) {
    Log log;
    FakeHost host(log, Script{0, 0, 5, false});
    FakeWait wait;
    wait.keepAnswers = 1000;
    auto o = fast();
    // A limit of 0 is passed as soon as it is checked, so the question comes up without a real
    // delay.
    o.timeLimit = std::chrono::seconds(0);
    ToolRunner runner(host, wait, fixedRandom(), o);
    EXPECT_NO_THROW(runner.run(kCmd, nullptr));
    EXPECT_GE(wait.asked, 1);
    EXPECT_FALSE(log.killed);
}

TEST(ToolRunnerTest, PastTheLimitStopEndsTheToolAndFails) {
    Log log;
    // Neither the window nor the process goes away by itself, so only the answer to the question
    // can end this run.
    FakeHost host(log, Script{0, 1000000, 1000000, true});
    FakeWait wait;
    FakeButton button(log);
    auto o = fast();
    o.timeLimit = std::chrono::seconds(0);
    ToolRunner runner(host, wait, fixedRandom(), o);
    try {
        runner.run(kCmd, &button);
        FAIL();
    } catch (const Failure& f) {
        EXPECT_EQ(f.number(), err::DeviceIO);
        EXPECT_NE(f.description().find("f1rstex.exe"), std::string::npos);
    }
    EXPECT_TRUE(log.killed);
    // The first no is final: the player is not asked again.
    EXPECT_EQ(wait.asked, 1);
    EXPECT_EQ(button.colour, (Rgb{10, 20, 30}));
}

TEST(ToolRunnerTest, AStartFailureGoesToTheCallerWithTheColourUntouched) {
    Log log;
    FakeHost host(log, Script{});
    host.failStart = true;
    FakeWait wait;
    FakeButton button(log);
    // The failure comes before the wait, which is where the button is first used, so there is
    // nothing to restore.
    ToolRunner runner(host, wait, fixedRandom(), fast());
    EXPECT_THROW(runner.run(kCmd, &button), Failure);
    EXPECT_EQ(std::count(log.events.begin(), log.events.end(), "flash"), 0);
}

TEST(ToolRunnerTest, FlashForFlashesThenRestores) {
    Log log;
    FakeHost host(log, Script{});
    FakeWait wait;
    FakeButton button(log);
    ToolRunner runner(
        host, wait, [] { return 0.5; }, fast());
    // Uses real time and no tool. One flash and the return to the old colour already make the 2
    // required; how many more fit into 20 ms depends on the machine.
    runner.flashFor(button, std::chrono::milliseconds(20));
    EXPECT_GE(std::count(log.events.begin(), log.events.end(), "flash"), 2);
    EXPECT_EQ(button.colour, (Rgb{10, 20, 30}));
}

} // namespace
} // namespace gw
