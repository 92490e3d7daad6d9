// The editor waiting on tools, in process: the real main window after start-up on a sample
// installation, EXTRACT ALL with a stand-in that takes three seconds (CPU over wall time of
// the wait), and the UI's runner on a tool that stamps the moment it ends (latency).

#include "state/game_paths.h"
#include "tools/tool_command.h"
#include "ui/main_window.h"
#include "ui/message_box.h"
#include "ui/splash_window.h"
#include "ui/ui_tool_wait.h"
#include "ui/window_driver.h"
#include "windows_bench_support.h"

#include <QApplication>
#include <QPushButton>
#include <QTabWidget>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <stdexcept>
#include <sys/resource.h>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace gw::bench;

namespace {

// Measures what waiting for a tool costs a running editor and prints two figures. main brings the
// editor up on a scratch installation, passes its main window and context to waitCpuRatio, then
// the context to toolLatency. Both block until a child process ends and judge the wait by clock
// readings taken around it. A message box recorded by the end fails the run, even though the
// figures are printed by then.
constexpr int kWaitRuns = 3;
constexpr int kLatencyRuns = 20;

// User plus system time of this process alone: RUSAGE_SELF leaves out child processes, so the
// tool's own work never enters the ratio. Callers subtract two readings.
double cpuSeconds() {
    rusage ru{};
    ::getrusage(RUSAGE_SELF, &ru); // every thread of the editor
    auto s = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    return s(ru.ru_utime) + s(ru.ru_stime);
}

void waitCpuRatio(gw::ui::MainWindow& w, gw::ui::EditorContext& context) {
    // EXTRACT ALL with the cars tab in front, so the flashing button is really painted.
    const gw::ui::WindowDriver controls(w);
    namespace mw = gw::ui::names::main_window;
    controls.tabs(mw::kTabs).setCurrentIndex(0);
    // Handles the tab change before the first clock reading, so its cost stays out of the first
    // run.
    QCoreApplication::processEvents();
    ::setenv("GRIDWERK_STANDIN_DELAY_MS", "3000", 1);
    std::vector<double> ratios;
    for (int i = 0; i < kWaitRuns; ++i) {
        // pumps() is a running count, so each run reports the difference from this reading.
        const int pumpsBefore = context.toolWait().pumps();
        const double cpu0 = cpuSeconds();
        const std::int64_t t0 = monotonicNs();
        controls.click(mw::kExtractAllCarsButton);
        const double wall = static_cast<double>(monotonicNs() - t0) / 1e9;
        const double cpu = cpuSeconds() - cpu0;
        // The click has to block until the tool ends; a shorter wall time would mean the ratio
        // covers only part of the wait.
        if (wall < 3.0)
            throw std::runtime_error("EXTRACT ALL returned before the tool's three seconds");
        // 0.06 s of CPU over a 3.0 s wait gives 0.02.
        ratios.push_back(cpu / wall);
        printDetail("EXTRACT ALL wait: wall " + std::to_string(wall) + " s, CPU " +
                    std::to_string(cpu) + " s, " +
                    std::to_string(context.toolWait().pumps() - pumpsBefore) + " pumps");
    }
    // The same wait without a busy button: what the flashing itself costs.
    {
        // The delay is still in the environment here, so this direct run waits as long as the
        // clicks above.
        const double cpu0 = cpuSeconds();
        const std::int64_t t0 = monotonicNs();
        context.runner().run(gw::carExtractAllCommand(context.state().gamePaths().CarDir), nullptr);
        const double wall = static_cast<double>(monotonicNs() - t0) / 1e9;
        printDetail("the same wait with no button flashing: CPU/wall " +
                    std::to_string((cpuSeconds() - cpu0) / wall));
    }
    ::unsetenv("GRIDWERK_STANDIN_DELAY_MS");
    printFigure("wait_cpu_ratio", median(ratios));
}

void toolLatency(const fs::path& scratch, gw::ui::EditorContext& context) {
    const fs::path stampFile = scratch / "stamp.txt";
    gw::ToolCommand cmd;
    cmd.program = (ownFolder() / "gridwerk-bench-stamp-tool").string();
    cmd.args = {{stampFile.string()}, {"100"}};
    cmd.workdir = scratch.string();
    cmd.windowTitle = "stamp";
    std::vector<double> ms;
    for (int i = 0; i < kLatencyRuns; ++i) {
        // A stamp left by the previous run would otherwise pass for this one if the tool wrote
        // nothing; with the file gone, ended stays 0 and the check below throws.
        fs::remove(stampFile);
        context.runner().run(cmd, nullptr);
        // Read before the stamp file is opened, so that reading it does not count as latency.
        const std::int64_t back = monotonicNs();
        long long ended = 0;
        std::ifstream(stampFile) >> ended;
        if (ended <= 0)
            throw std::runtime_error("the stamp tool left no stamp");
        // Both times are monotonic nanoseconds: a stamp of 5,000,000,000 and a return at
        // 5,002,500,000 make 2.5 ms. The tool's writing of the stamp and its exit are included.
        ms.push_back(static_cast<double>(back - ended) / 1e6);
    }
    printDetail("tool latency over " + std::to_string(kLatencyRuns) + " runs: median " +
                std::to_string(median(ms)) + " ms, max " +
                std::to_string(*std::max_element(ms.begin(), ms.end())) + " ms");
    printFigure("tool_latency_ms", median(ms));
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ::unsetenv("GRIDWERK_STANDIN_DELAY_MS");
    QApplication app(argc, argv);
    try {
        ScratchDir dir("gw-bench-wait");
        // Declared before the context and the splash because the message hook keeps a reference to
        // it.
        std::string message;
        auto context = startWindowsOnSample(dir, message);
        gw::ui::SplashWindow splash(*context);
        splash.load();
        if (splash.exitCode() != 0 || !splash.mainWindow())
            throw std::runtime_error("the editor did not start: " + message);
        waitCpuRatio(*splash.mainWindow(), *context);
        toolLatency(dir.path(), *context);
        if (!message.empty())
            throw std::runtime_error("the editor reported: " + message);
        fs::current_path("/");
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "gridwerk-bench-tool-wait: %s\n", e.what());
        return 1;
    }
}
