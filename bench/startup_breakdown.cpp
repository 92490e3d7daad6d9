// Where the editor's start-up goes: the steps of the splash window's load taken one at a time
// in a cold process, on a sample installation whose extractor ends at once. Prints "detail"
// lines only; the figure itself is the whole process's (gridwerk-bench-process).

#include "state/ubi_ini.h"
#include "tools/tool_command.h"
#include "ui/early_startup.h"
#include "ui/main_window.h"
#include "ui/message_box.h"
#include "ui/splash_window.h"
#include "windows_bench_support.h"

#include <QApplication>
#include <QFontMetrics>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <stdexcept>

namespace fs = std::filesystem;
using namespace gw::bench;

namespace {

class Steps {
  public:
    void mark(const char* what) {
        const std::int64_t now = monotonicNs();
        char line[120];
        std::snprintf(line, sizeof line, "start-up step %-34s %6.2f ms", what,
                      static_cast<double>(now - last_) / 1e6);
        printDetail(line);
        last_ = now;
    }

  private:
    std::int64_t last_ = monotonicNs();
};

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    Steps steps;
    QApplication app(argc, argv);
    steps.mark("QApplication");
    try {
        ScratchDir dir("gw-bench-breakdown");
        std::string message;
        auto context = startWindowsOnSample(dir, message);
        // The pictures are extracted once beforehand, with no window yet, so the steps below
        // are those of a cold start whose extractor ends at once.
        const std::string carDir = gw::locateCarDir(context->paths());
        context->runner().run(gw::carExtractAllCommand(carDir), nullptr);
        useQuickExtractor(context->paths().windowsDirectory());
        context = std::make_unique<gw::ui::EditorContext>(context->paths().config());
        steps.mark("(sample installation, extraction)");

        // As the program: the game found and the extractor started before the splash.
        auto early = std::make_unique<gw::ui::EarlyStartup>(*context);
        steps.mark("game found, extractor started");
        // Every Qt program pays for its first text: the font database is filled then.
        (void)QFontMetrics(QApplication::font()).height();
        steps.mark("font database (first text)");
        gw::ui::SplashWindow splash(*context);
        steps.mark("splash window built (its picture)");
        splash.show();
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        splash.repaint();
        steps.mark("splash shown and painted");
        early->repairAndStart();
        auto main = std::make_unique<gw::ui::MainWindow>(*context);
        steps.mark("main window built (extractor running)");
        main->setSplash(&splash);
        main->load(*early);
        if (!main->startedOk())
            throw std::runtime_error("the editor did not start: " + message);
        steps.mark("main window start-up (tool run included)");
        QCoreApplication::processEvents();
        steps.mark("main window's first paint");
        main.reset();
        early.reset();
        steps.mark("main window destroyed");
        // The share of the start-up that is the extractor's run itself (start, wait, reap).
        context->runner().run(gw::carExtractAllCommand(carDir), nullptr);
        steps.mark("(one more extractor run alone)");
        fs::current_path("/");
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "gridwerk-bench-startup-breakdown: %s\n", e.what());
        return 1;
    }
}
