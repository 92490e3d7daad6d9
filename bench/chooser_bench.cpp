// The chooser on a folder of 20,000 pictures: its first opening there until the file list
// has been painted, OPEN's refresh of the list, and beside them the same folder listed by
// std::filesystem, the yardstick of both figures.

#include "bench_collector.h"
#include "bench_support.h"
#include "ui/chooser_lists.h"
#include "ui/editor_context.h"
#include "ui/file_chooser.h"
#include "ui/picture_box.h"
#include "ui/window_driver.h"

#include <QApplication>
#include <QEvent>
#include <QPushButton>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <exception>
#include <fstream>
#include <memory>

namespace fs = std::filesystem;
namespace ch = gw::ui::names::chooser;
using namespace gw::bench;

namespace {

constexpr int kFiles = 20000;

ScratchDir& bigFolder() {
    static ScratchDir dir("gw-bench-chooser");
    static const bool filled = [] {
        char name[32];
        for (int i = 0; i < kFiles; ++i) {
            std::snprintf(name, sizeof name, "paint%05d.bmp", i);
            std::ofstream(dir.path() / name).put('B');
        }
        return true;
    }();
    (void)filled;
    return dir;
}

gw::ui::FileListBox& fileList(gw::ui::FileChooser& chooser) {
    return gw::ui::WindowDriver(chooser).get<gw::ui::FileListBox>(ch::kFileList);
}

// Counts the paints of a widget: the list counts as shown once its rows were painted.
class PaintCounter : public QObject {
  public:
    int paints = 0;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

double seconds(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

// The request NEW CAR makes at row 0.
gw::ui::ChooserRequest newCarRequest() {
    return {gw::ui::ChooserMode::OpenPicture,
            "*.BMP",
            "Select Replacement Car bitmap for image  0",
            gw::ImageSlot::Car,
            {}};
}

// Opens the chooser modally and returns when its file list first painted; a timer inside the
// modal loop then presses CANCEL, which hides the window and ends the opening.
std::chrono::steady_clock::time_point showUntilListPainted(gw::ui::FileChooser& chooser) {
    const gw::ui::WindowDriver controls(chooser);
    QWidget* list = controls.list(ch::kFileList).viewport();
    PaintCounter counter;
    list->installEventFilter(&counter);
    std::chrono::steady_clock::time_point painted{};
    QTimer poll;
    poll.setInterval(0);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (counter.paints > 0 && painted == std::chrono::steady_clock::time_point{}) {
            painted = std::chrono::steady_clock::now();
            controls.click(ch::kCancelButton);
        }
    });
    poll.start();
    chooser.open(newCarRequest());
    poll.stop();
    list->removeEventFilter(&counter);
    return painted;
}

// The chooser needs a context; its host configuration plays no part in listing a folder.
gw::ui::EditorContext& benchContext() {
    static gw::ui::EditorContext context{gw::HostConfig{}};
    return context;
}

// As NEW CAR opens it the first time: the window is built at the current folder and opened
// for the request; the clock stops at the list's first paint, when a timer inside the modal
// loop hides the window again.
double openChooserOnce(gw::ui::FileChooser*& out) {
    const auto t0 = std::chrono::steady_clock::now();
    auto* chooser = new gw::ui::FileChooser(nullptr, benchContext(), {});
    const auto t1 = showUntilListPainted(*chooser);
    if (fileList(*chooser).count() != kFiles)
        throw std::runtime_error("the chooser listed " +
                                 std::to_string(fileList(*chooser).count()) + " files, not " +
                                 std::to_string(kFiles));
    out = chooser;
    return seconds(t1 - t0);
}

void BM_ChooserFirstOpen(benchmark::State& s) {
    fs::current_path(bigFolder().path());
    for (auto _ : s) {
        gw::ui::FileChooser* chooser = nullptr;
        s.SetIterationTime(openChooserOnce(chooser));
        delete chooser;
        QCoreApplication::processEvents();
    }
}

// A later opening: the window exists (hidden); the request's pattern re-reads the folder.
void BM_ChooserLaterOpen(benchmark::State& s) {
    fs::current_path(bigFolder().path());
    gw::ui::FileChooser* chooser = nullptr;
    openChooserOnce(chooser);
    std::unique_ptr<gw::ui::FileChooser> keep(chooser);
    for (auto _ : s) {
        const auto t0 = std::chrono::steady_clock::now();
        const auto t1 = showUntilListPainted(*chooser);
        s.SetIterationTime(seconds(t1 - t0));
    }
}

// OPEN's first step: File1 reads its folder again (the preview is cleared with it).
void BM_ChooserRefresh(benchmark::State& s) {
    fs::current_path(bigFolder().path());
    gw::ui::FileChooser* chooser = nullptr;
    openChooserOnce(chooser);
    std::unique_ptr<gw::ui::FileChooser> keep(chooser);
    chooser->show();
    QCoreApplication::processEvents();
    fileList(*chooser).setCurrentRow(kFiles / 2); // a clicked name, which the refresh keeps
    for (auto _ : s) {
        fileList(*chooser).refresh();
        gw::ui::WindowDriver(*chooser).picture(ch::kPreview).clear();
    }
    if (fileList(*chooser).count() != kFiles || fileList(*chooser).selectedName().isEmpty())
        s.SkipWithError("the refresh lost the list or its selection");
    chooser->hide();
}

// The yardstick: the folder's names read with std::filesystem.
void BM_FolderListing(benchmark::State& s) {
    const fs::path dir = bigFolder().path();
    for (auto _ : s) {
        std::vector<std::string> names;
        for (const fs::directory_entry& e : fs::directory_iterator(dir))
            names.push_back(e.path().filename().string());
        if (names.size() != kFiles)
            s.SkipWithError("the listing missed files");
        benchmark::DoNotOptimize(names);
    }
}

BENCHMARK(BM_ChooserFirstOpen)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChooserLaterOpen)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChooserRefresh)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FolderListing)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    try {
        bigFolder();
        const auto t = runCollected(argc, argv);
        const double listing = medianOf(t, "BM_FolderListing");
        printFigure("chooser_ratio", medianOf(t, "BM_ChooserFirstOpen") / listing);
        printFigure("chooser_refresh_ratio", medianOf(t, "BM_ChooserRefresh") / listing);
        printDetail("later opening / listing " +
                    std::to_string(medianOf(t, "BM_ChooserLaterOpen") / listing));
        fs::current_path("/");
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "gridwerk-bench-chooser: %s\n", e.what());
        return 1;
    }
}
