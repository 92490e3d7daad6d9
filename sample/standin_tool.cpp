#include "standin_tool.h"

#include "platform/failure.h"
#include "tool_window.h"

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <thread>

namespace gw::sample {
namespace {

enum class FailMode { None, NoWrite, Crash, Hang, Exit1 };

const char* KnobHelp =
    "Test knobs, from the environment:\n"
    "  GRIDWERK_STANDIN_LOG=FILE       append one line per run to FILE: the working folder,\n"
    "                                  then every argument from argv[0] on, separated by tabs\n"
    "  GRIDWERK_STANDIN_DELAY_MS=N     sleep N milliseconds before doing the work\n"
    "  GRIDWERK_STANDIN_WAIT_FOR=FILE  before doing the work, wait until FILE exists (a test\n"
    "                                  says so once it has seen what it needs while the tool\n"
    "                                  runs)\n"
    "  GRIDWERK_STANDIN_FAIL=MODE      nowrite: exit 0 without writing anything;\n"
    "                                  crash: abort; hang: never finish; exit1: exit 1 without\n"
    "                                  writing anything\n";

// An unset variable and an empty one both give "", so setting a knob to nothing turns it off.
std::string env(const char* name) {
    const char* v = std::getenv(name);
    return v ? v : "";
}

void logRun(int argc, char** argv) {
    std::string file = env("GRIDWERK_STANDIN_LOG");
    if (file.empty())
        return;
    // If the working folder cannot be read, the path is empty and the line starts with its first
    // tab.
    std::error_code ec;
    std::string line = std::filesystem::current_path(ec).string();
    for (int i = 0; i < argc; ++i)
        line += "\t" + std::string(argv[i]);
    std::ofstream out(std::filesystem::path(file), std::ios::app | std::ios::binary);
    out << line << '\n';
    // A log that cannot be written is only reported; the run goes on and its exit code is
    // unaffected.
    if (!out)
        std::cerr << argv[0] << ": cannot append to the run log " << file << '\n';
}

FailMode failMode() {
    std::string v = env("GRIDWERK_STANDIN_FAIL");
    if (v.empty())
        return FailMode::None;
    if (v == "nowrite")
        return FailMode::NoWrite;
    if (v == "crash")
        return FailMode::Crash;
    if (v == "hang")
        return FailMode::Hang;
    if (v == "exit1")
        return FailMode::Exit1;
    // An unknown word is refused rather than ignored, so a misspelt knob cannot pass as a normal
    // run.
    throw UsageError("GRIDWERK_STANDIN_FAIL must be nowrite, crash, hang or exit1, not \"" + v +
                     "\"");
}

int delayMilliseconds() {
    std::string v = env("GRIDWERK_STANDIN_DELAY_MS");
    if (v.empty())
        return 0;
    auto n = plainNumber(v, 0, 3600000);
    if (!n)
        throw UsageError("GRIDWERK_STANDIN_DELAY_MS must be a number of milliseconds, not \"" + v +
                         "\"");
    return *n;
}

} // namespace

// "C:\cars\" becomes "C:/cars", while "C:\" becomes "C:/" and keeps its slash, because a
// three-character text with a colon second is taken as a drive root.
std::filesystem::path argumentPath(std::string_view text) {
    std::string s(text);
    for (char& c : s)
        if (c == '\\')
            c = '/';
    // Keep a root ("/", "C:/") whole; drop any other trailing separator.
    while (s.size() > 1 && s.back() == '/' && !(s.size() == 3 && s[1] == ':'))
        s.pop_back();
    return std::filesystem::path(s);
}

// Nine digits at most keep the sum within a 32-bit int, as 999999999 is below 2147483647. "0" is
// accepted, "07" is not.
std::optional<int> plainNumber(std::string_view text, int lo, int hi) {
    if (text.empty() || text.size() > 9 || (text.size() > 1 && text[0] == '0'))
        return std::nullopt;
    int n = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        n = n * 10 + (c - '0');
    }
    if (n < lo || n > hi)
        return std::nullopt;
    return n;
}

int runStandin(const StandinTool& tool, int argc, char** argv) {
    // Comes before any checking, so --help and refused command lines are logged as well.
    logRun(argc, argv);
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 1 && args[0] == "--help") {
        std::cout << tool.name << ".exe: a stand-in of the Gridwerk project for the game's tool "
                  << tool.name << ".exe, working on archives of the project's own format.\n"
                  << tool.purpose << "\nCommand lines:\n"
                  << tool.usage << KnobHelp;
        return 0;
    }
    std::function<void()> work;
    FailMode mode = FailMode::None;
    int delay = 0;
    try {
        // The checks happen here, but the returned work waits until the knobs have been read and
        // applied. Reading the knobs in the same try block gives a bad knob the same exit code as
        // a bad argument.
        work = tool.prepare(args);
        mode = failMode();
        delay = delayMilliseconds();
    } catch (const UsageError& e) {
        std::cerr << tool.name << ".exe: " << e.what() << "\nCommand lines:\n" << tool.usage;
        return 2;
    }

    // Declared at function level so that the window outlives the work and closes on every return
    // below, failed runs included.
    std::optional<ToolWindow> window;
    if (tool.windowTitle)
        window.emplace(tool.windowTitle);
    if (delay > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(delay));
    // Starts after the delay has passed and has no time limit: the file is looked for every 5
    // milliseconds until it exists.
    if (const std::string signal = env("GRIDWERK_STANDIN_WAIT_FOR"); !signal.empty()) {
        std::error_code ec;
        while (!std::filesystem::exists(signal, ec))
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // The failure is chosen only now, so a run meant to fail has already shown its window and
    // served its delay and wait like a normal one.
    switch (mode) {
    case FailMode::NoWrite:
        return 0;
    case FailMode::Crash:
        std::abort();
    case FailMode::Hang:
        for (;;)
            std::this_thread::sleep_for(std::chrono::hours(1));
    case FailMode::Exit1:
        return 1;
    case FailMode::None:
        break;
    }
    try {
        work();
    } catch (const Failure& f) {
        std::cerr << tool.name << ".exe: " << errorReport(f) << '\n';
        return 1;
    } catch (const std::exception& e) {
        std::cerr << tool.name << ".exe: " << e.what() << '\n';
        return 1;
    }
    return 0;
}

// Only the folder is checked; whether the archive exists in it is left to the code that opens the
// returned path.
std::filesystem::path archiveIn(const std::filesystem::path& dir, const char* name) {
    std::error_code ec;
    if (!std::filesystem::is_directory(dir, ec))
        throw Failure(err::PathNotFound, "Path not found: " + dir.string());
    return dir / name;
}

} // namespace gw::sample
