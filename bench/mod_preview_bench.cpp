// The install preview of the largest mod, all twelve cars, every circuit with a sky, thirty
// sounds and the sound options, in the editor started on a sample installation: from
// INSTALL's choice of the file until the preview window has been painted (the package read
// and checked whole, the preview worked out, the window built, shown and painted). Medians of
// rounds.
// Usage: gridwerk-bench-mod-preview [ROUNDS]

#include "bench_support.h"
#include "sample_installation.h"
#include "ui/editor_context.h"
#include "ui/main_window.h"
#include "ui/message_box.h"
#include "ui/mod_actions.h"
#include "ui/mod_install_preview.h"
#include "ui/splash_window.h"

#include <QApplication>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using namespace gw::bench;

namespace {

std::string numbers(int from, int to) {
    std::string list;
    for (int n = from; n <= to; ++n)
        list += (list.empty() ? "" : ",") + std::to_string(n);
    return list;
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    try {
        const int rounds = argc > 1 ? std::max(3, std::atoi(argv[1])) : 9;
        ScratchDir scratch("gw-bench-mod-preview");
        const fs::path windows = writeSampleGame(scratch.path());
        const std::string cli = (ownFolder() / "gridwerk-cli").string();
        const fs::path out = scratch.path() / "cli.out";
        const fs::path log = scratch.path() / "cli.log";
        const fs::path mod = scratch.path() / "everything.gwmod";
        runProgram({cli, "--windows-dir", windows.string(), "cars", "extract"}, out, log);
        runProgram({cli, "--windows-dir", windows.string(), "tracks", "extract-all"}, out, log);
        // Every circuit with a sky: the game's tool inserts none without one.
        const auto sample = gw::sample::sampleLocations(scratch.path() / "install", {});
        std::string circuits;
        int circuitCount = 0;
        for (int n = 1; n <= 16; ++n) {
            const std::string two = (n < 10 ? "0" : "") + std::to_string(n);
            if (fs::exists(sample.gameDir / "f1datab" / "Circuits" / ("skylin" + two + ".bmp")))
                circuits += (circuitCount++ == 0 ? "" : ",") + std::to_string(n);
        }
        runProgram({cli, "--windows-dir", windows.string(), "mod", "build", mod.string(), "--name",
                    "Everything", "--version", "1.0.0", "--cars", numbers(0, 11), "--circuits",
                    circuits, "--sounds", numbers(0, 29), "--options", "--preview", "car:3"},
                   out, log);

        // The sample is a Wine prefix: its Windows folder is PREFIX/drive_c/windows.
        gw::HostConfig config;
        config.winePrefix = windows.parent_path().parent_path();
        gw::ui::EditorContext context(config);
        gw::ui::SplashWindow splash(context);
        // Nobody is there to answer a box: it goes to standard error, a question gets No.
        gw::ui::setMessageHook([](const gw::ui::MessageRecord& m) {
            std::fprintf(stderr, "gridwerk-bench-mod-preview: %s\n", qPrintable(m.text));
            return false;
        });
        splash.load();
        if (splash.exitCode() != 0)
            throw std::runtime_error("the editor did not start on the sample installation");
        gw::ui::MainWindow& main = *splash.mainWindow();

        std::vector<double> ms;
        int widgets = 0;
        for (int r = 0; r < rounds; ++r) {
            const std::int64_t start = monotonicNs();
            const auto preview = gw::ui::makeModInstallPreview(main, context, mod);
            preview->show();
            QCoreApplication::processEvents();
            preview->repaint(); // painted whole, now

            ms.push_back(double(monotonicNs() - start) / 1e6);
            widgets = preview->findChildren<QWidget*>().size();
            preview->close();
        }
        printDetail("install preview of 12 cars, " + std::to_string(circuitCount) +
                    " circuits, 30 sounds and the options, until painted (" +
                    std::to_string(widgets) + " widgets): " + spreadText(ms, " ms", 1));
        printFigure("mod_preview_window_ms", median(ms));
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "gridwerk-bench-mod-preview: %s\n", e.what());
        return 1;
    }
}
