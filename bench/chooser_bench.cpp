// The chooser on folders of 1,000, 20,000 and 100,000 pictures: its first opening there as NEW
// CAR opens it (the window the editor built while idle after start-up, opened in the folder,
// until the file list has been painted) and OPEN's refresh of the list, beside two
// yardsticks: one readdir pass over the folder plus a sort of the names, and the least Qt
// dialog showing the same names in the same list classes. Measured in rounds (every side in
// turn), medians of each side and of the rounds' ratios.
// Usage: gridwerk-bench-chooser [ROUNDS-AT-100,000]

#include "bench_support.h"
#include "minimal_chooser_dialog.h"
#include "ui/chooser_lists.h"
#include "ui/chooser_request.h"
#include "ui/editor_context.h"
#include "ui/file_chooser.h"
#include "ui/picture_box.h"
#include "ui/window_driver.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <fcntl.h>
#include <functional>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;
namespace ch = gw::ui::names::chooser;
using namespace gw::bench;

namespace {

// A folder of `files` one-byte pictures, a fifth of them named in capitals (the list sorts
// them in among the others).
void fillFolder(const fs::path& dir, int files) {
    char name[32];
    for (int i = 0; i < files; ++i) {
        std::snprintf(name, sizeof name, i % 5 ? "paint%06d.bmp" : "PAINT%06d.BMP", i);
        const int fd = ::open((dir / name).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (fd < 0 || ::write(fd, "B", 1) != 1)
            throw std::runtime_error("cannot write " + (dir / name).string());
        ::close(fd);
    }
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

// The request NEW CAR makes at row 0, as far as listing goes: its mode, whose pattern is every
// picture kind the editor converts. The conversion preview is measured by its own benchmark.
gw::ui::ChooserRequest newCarRequest() {
    gw::ui::ChooserRequest r;
    r.mode = gw::ui::ChooserMode::OpenPicture;
    r.caption = "Select Replacement Car bitmap for image  0";
    r.slot = gw::ImageSlot::Car;
    return r;
}

// Opens the chooser modally and returns when its file list first painted; a timer inside the
// modal loop then presses CANCEL, which hides the window and ends the opening.
void showUntilListPainted(gw::ui::FileChooser& chooser) {
    const gw::ui::WindowDriver controls(chooser);
    QWidget* list = fileList(chooser).viewport();
    PaintCounter counter;
    list->installEventFilter(&counter);
    QTimer poll;
    poll.setInterval(0);
    bool done = false;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (counter.paints > 0 && !done) {
            done = true;
            controls.click(ch::kCancelButton);
        }
    });
    poll.start();
    chooser.open(newCarRequest());
    poll.stop();
    list->removeEventFilter(&counter);
}

// The chooser needs a context; its host configuration plays no part in listing a folder.
gw::ui::EditorContext& benchContext() {
    static gw::ui::EditorContext context{gw::HostConfig{}};
    return context;
}

// The yardstick: the folder's file names read by one readdir pass and sorted, byte by byte
// (the list sorts them without regard to case, which costs more).
std::size_t listAndSort(const fs::path& dir) {
    return gw::bench::sortedFileNames(dir).size();
}

// One side of a round with an unmeasured step before it: the chooser the editor builds while
// it is idle after start-up is made there, so that the side measures its first opening only.
struct PreparedSide {
    std::string name;
    std::function<void()> before;
    std::function<void()> run;
};

// As runInRounds, every side once per round in turn after one unmeasured round, with each
// side's `before` run just ahead of it and left out of its time.
std::vector<std::vector<double>> runPreparedRounds(const std::vector<PreparedSide>& sides,
                                                   int rounds) {
    std::vector<std::vector<double>> times(sides.size());
    const std::size_t n = sides.size();
    for (int round = -1; round < rounds; ++round) {
        for (std::size_t turn = 0; turn < n; ++turn) {
            const PreparedSide& side = sides[(static_cast<std::size_t>(round + 1) + turn) % n];
            if (side.before)
                side.before();
            const std::int64_t t0 = monotonicNs();
            side.run();
            const std::int64_t t1 = monotonicNs();
            if (round >= 0)
                times[&side - sides.data()].push_back(static_cast<double>(t1 - t0) / 1e3);
        }
    }
    return times;
}

struct SizeResult {
    int files;
    std::vector<double> open, refresh, yardstick, emptyOpen, dialog, preparation, builtInOpening;
};

SizeResult measure(int files, int rounds) {
    ScratchDir dir("gw-bench-chooser");
    fillFolder(dir.path(), files);
    fs::current_path(dir.path());
    const auto count = [&](gw::ui::FileChooser& c) {
        if (fileList(c).count() != files)
            throw std::runtime_error("the chooser listed " + std::to_string(fileList(c).count()) +
                                     " files, not " + std::to_string(files));
    };
    // The refresh works on a window shown once, with a name clicked that it keeps.
    std::unique_ptr<gw::ui::FileChooser> shown(
        new gw::ui::FileChooser(nullptr, benchContext(), {}));
    showUntilListPainted(*shown);
    count(*shown);
    shown->show();
    QCoreApplication::processEvents();
    fileList(*shown).setCurrentRow(files / 2);
    const QString kept = fileList(*shown).selectedName();

    // As the editor builds it while idle after start-up, the window made and nothing read;
    // its time is what the idle step costs.
    std::unique_ptr<gw::ui::FileChooser> prepared;
    std::vector<double> preparation;
    const auto prepare = [&] {
        prepared.reset();
        const std::int64_t t0 = monotonicNs();
        prepared.reset(new gw::ui::FileChooser(nullptr, benchContext(), {}));
        preparation.push_back(static_cast<double>(monotonicNs() - t0) / 1e3);
    };
    // As NEW CAR opens it the first time: the window prepared ahead is opened for the request
    // in the current folder, which it reads then.
    const auto firstOpening = [&](int expected) {
        showUntilListPainted(*prepared);
        if (fileList(*prepared).count() != expected)
            throw std::runtime_error("the chooser listed " +
                                     std::to_string(fileList(*prepared).count()) + " files, not " +
                                     std::to_string(expected));
    };
    ScratchDir empty("gw-bench-chooser-empty");
    const auto t = runPreparedRounds(
        {{"first opening", prepare, [&] { firstOpening(files); }},
         {"first opening, empty folder",
          [&] {
              prepare();
              fs::current_path(empty.path());
          },
          [&] {
              // The window's own cost: opened and painted where there is nothing
              // to list.
              firstOpening(0);
              fs::current_path(dir.path());
          }},
         {"refresh",
          {},
          [&] {
              // OPEN's first step: File1 reads its folder again and the preview
              // is cleared.
              fileList(*shown).refresh();
              gw::ui::WindowDriver(*shown).picture(ch::kPreview).clear();
          }},
         {"minimal dialog",
          {},
          [&] {
              if (openMinimalChooser(dir.path()) != files)
                  throw std::runtime_error("the minimal dialog missed files");
          }},
         {"first opening with the window built in it",
          {},
          [&] {
              // As before the editor built the window ahead: made at the
              // first use.
              prepared.reset(new gw::ui::FileChooser(nullptr, benchContext(), {}));
              firstOpening(files);
          }},
         {"readdir and sort",
          {},
          [&] {
              if (listAndSort(dir.path()) != static_cast<std::size_t>(files))
                  throw std::runtime_error("the listing missed files");
          }}},
        rounds);
    prepared.reset();
    if (fileList(*shown).selectedName() != kept)
        throw std::runtime_error("the refresh lost the selected name");
    shown->hide();
    QCoreApplication::processEvents();
    fs::current_path("/");
    return {files, t[0], t[2], t[5], t[1], t[3], preparation, t[4]};
}

std::string sizeName(int files) {
    return files >= 1000 ? std::to_string(files / 1000) + "k" : std::to_string(files);
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    try {
        const int roundsAtMost = argc > 1 ? std::max(3, std::atoi(argv[1])) : 7;
        std::vector<SizeResult> results;
        for (const auto& [files, rounds] : std::vector<std::pair<int, int>>{
                 {1000, roundsAtMost * 6}, {20000, roundsAtMost * 2}, {100000, roundsAtMost}})
            results.push_back(measure(files, rounds));
        char line[200];
        for (const SizeResult& r : results) {
            const std::string n = sizeName(r.files);
            printDetail("chooser, " + n + " files, first opening: " + spreadText(r.open, " us", 0));
            printDetail("chooser, " + n + " files, refresh: " + spreadText(r.refresh, " us", 0));
            printDetail("chooser, " + n +
                        " files, readdir and sort: " + spreadText(r.yardstick, " us", 0));
            std::snprintf(line, sizeof line,
                          "chooser, %s files, per file: first opening %.2f us, refresh %.2f us, "
                          "readdir and sort %.2f us",
                          n.c_str(), median(r.open) / r.files, median(r.refresh) / r.files,
                          median(r.yardstick) / r.files);
            printDetail(line);
            printDetail("chooser, " + n + " files, minimal dialog with the same lists: " +
                        spreadText(r.dialog, " us", 0));
            printDetail("chooser, " + n +
                        " files, the window built while idle (not in the "
                        "opening): " +
                        spreadText(r.preparation, " us", 0));
            std::snprintf(line, sizeof line,
                          "chooser, %s files, the first opening with the window built in it "
                          "(no idle step): %.0f us, %.2f of the minimal dialog",
                          n.c_str(), median(r.builtInOpening),
                          medianRatio(r.builtInOpening, r.dialog));
            printDetail(line);
            printDetail("chooser, " + n + " files, the same first opening in an empty folder: " +
                        spreadText(r.emptyOpen, " us", 0));
            std::vector<double> listingPart;
            for (std::size_t i = 0; i < r.open.size(); ++i)
                listingPart.push_back(r.open[i] - r.emptyOpen[i]);
            std::snprintf(line, sizeof line,
                          "chooser, %s files: what the first opening adds to the window's own "
                          "cost, per readdir and sort: %.2f",
                          n.c_str(), medianRatio(listingPart, r.yardstick));
            printDetail(line);
            if (n == "1k") {
                // No goal against the bare listing here: a painted dialog alone costs several
                // listings of 1,000 names, so the dialog is this size's yardstick.
                std::snprintf(line, sizeof line,
                              "chooser, 1k files: first opening / readdir + sort: %.3g (no goal; "
                              "the minimal dialog is the yardstick at this size)",
                              medianRatio(r.open, r.yardstick));
                printDetail(line);
            } else {
                printFigure("chooser_open_ratio_" + n, medianRatio(r.open, r.yardstick));
            }
            printFigure("chooser_open_dialog_ratio_" + n, medianRatio(r.open, r.dialog));
            printFigure("chooser_refresh_ratio_" + n, medianRatio(r.refresh, r.yardstick));
        }
        const SizeResult& small = results.front();
        const SizeResult& large = results.back();
        // Time per file from 1,000 to 100,000 files: reading a folder costs more per entry
        // the larger it is (the file system's own index), so the refresh's growth is given
        // beside the yardstick's and the figure is what the refresh adds to it.
        const auto perFile = [](const std::vector<double>& t, int files) {
            return median(t) / files;
        };
        const double refreshGrowth =
            perFile(large.refresh, large.files) / perFile(small.refresh, small.files);
        const double listingGrowth =
            perFile(large.yardstick, large.files) / perFile(small.yardstick, small.files);
        const double openGrowth =
            perFile(large.open, large.files) / perFile(small.open, small.files);
        std::snprintf(line, sizeof line,
                      "time per file from 1k to 100k files: refresh x%.2f, first opening x%.2f, "
                      "readdir and sort x%.2f",
                      refreshGrowth, openGrowth, listingGrowth);
        printDetail(line);
        printFigure("chooser_refresh_growth", refreshGrowth / listingGrowth);
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "gridwerk-bench-chooser: %s\n", e.what());
        return 1;
    }
}
