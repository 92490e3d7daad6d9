// The chooser's conversion panel while the user moves through a folder of photographs as NEW
// CAR opens it: the row moved down once per file as fast as the window takes it, then the wait
// for the last file's preview; beside it, the one conversion of a file that the worker does
// (read, decided for the car slot, drawn). And OPEN's taking of the preview shown, beside that
// conversion. PNG files and 24-bit bitmaps of 1600 x 1200, measured in rounds.
// Usage: gridwerk-bench-chooser-preview [ROUNDS]

#include "bench_support.h"
#include "pictures/game_bitmap.h"
#include "ui/chooser_lists.h"
#include "ui/conversion_preview.h"
#include "ui/editor_context.h"
#include "ui/file_chooser.h"
#include "ui/picture_preview_job.h"
#include "ui/window_driver.h"

#include <QApplication>
#include <QImage>
#include <QTimer>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <vector>

namespace fs = std::filesystem;
namespace ch = gw::ui::names::chooser;
using namespace gw::bench;

namespace {

// The two-digit "%02d" in the file names keeps alphabetical and numerical order the same, photo00
// to photo15, so the last row of the sorted list is also names.back(), which the preview checks
// rely on.
constexpr int kFiles = 16;
constexpr int kWidth = 1600;
constexpr int kHeight = 1200;

// A photograph-like picture: smooth shading, edges and fine noise, different for each seed.
QImage photograph(int seed) {
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    // Xorshift state: it must not start at zero, since zero would stay zero. Seeds 0 to 15 add at
    // most 118,785, which does not wrap 32 bits, and the same seed gives the same picture in every
    // run.
    std::uint32_t noise = 2463534242u + std::uint32_t(seed) * 7919u;
    for (int y = 0; y < kHeight; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < kWidth; ++x) {
            noise ^= noise << 13;
            noise ^= noise >> 17;
            noise ^= noise << 5;
            // The remainder is 0 to 22, so n is -11 to 11; all three channels get the same n,
            // which makes the grain grey rather than coloured.
            const int n = int(noise % 23) - 11;
            const double u = x / double(kWidth), v = y / double(kHeight);
            const int r = int(128 + 100 * std::sin(6 * u + seed)) + n;
            // The cosine's amplitude jumps from 36 to 90 where u passes 0.6, at x = 961 of 1600,
            // which draws the vertical edge.
            const int g = int(110 + 90 * std::cos(5 * v - seed) * (u > 0.6 ? 1 : 0.4)) + n;
            const int b = int(140 + 80 * std::sin(9 * (u + v))) + n;
            line[x] = qRgb(std::clamp(r, 0, 255), std::clamp(g, 0, 255), std::clamp(b, 0, 255));
        }
    }
    return image;
}

gw::ui::EditorContext& benchContext() {
    static gw::ui::EditorContext context{gw::HostConfig{}};
    return context;
}

// NEW CAR's request: a car slot, the design's Insert Options.
gw::ui::ChooserRequest newCarRequest() {
    gw::ui::ChooserRequest r;
    r.mode = gw::ui::ChooserMode::OpenPicture;
    r.caption = "Select Replacement Car bitmap for image  0";
    r.slot = gw::ImageSlot::Car;
    // The format here has to match the one given to the single conversion and to planForOpen in
    // measure(), or the sides would be about different work.
    r.picture = gw::ui::PictureTarget{gw::carSlotFormat(), {}};
    return r;
}

// The first three vectors hold one time per round and can be paired round by round. keyStep gets
// one time per row, the unmeasured round included: 7 rounds give 8 x 16 = 128 values.
struct KindResult {
    std::string kind;
    std::vector<double> through, conversion, reuse, keyStep;
};

// Runs `work` inside the chooser's modal opening, then cancels it.
void insideOpening(gw::ui::FileChooser& chooser, const std::function<void()>& work) {
    // open() blocks in its modal loop, so the work is queued before it and runs from a timer
    // within it. An exception must not pass through Qt's event loop: it is kept here, CANCEL is
    // pressed in either case so that open() returns, and only then is it thrown again.
    std::exception_ptr failed;
    QTimer::singleShot(0, [&] {
        try {
            work();
        } catch (...) {
            failed = std::current_exception();
        }
        gw::ui::WindowDriver(chooser).click(ch::kCancelButton);
    });
    chooser.open(newCarRequest());
    if (failed)
        std::rethrow_exception(failed);
}

KindResult measure(const fs::path& dir, const char* ending, const char* format, int rounds) {
    std::vector<QString> names;
    for (int i = 0; i < kFiles; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "photo%02d.%s", i, ending);
        if (!photograph(i).save(QString::fromStdString((dir / name).string()), format))
            throw std::runtime_error(std::string("cannot write ") + name);
        names.push_back(name);
    }
    KindResult result{ending, {}, {}, {}, {}};
    gw::ui::FileChooser chooser(nullptr, benchContext(), {});
    insideOpening(chooser, [&] {
        const gw::ui::WindowDriver c(chooser);
        c.get<gw::ui::DirListBox>(ch::kFolderList).setPath(dir);
        auto& files = c.get<gw::ui::FileListBox>(ch::kFileList);
        auto& panel = chooser.conversionPreview();
        if (files.count() != kFiles)
            throw std::runtime_error("the chooser listed " + std::to_string(files.count()) +
                                     " files, not " + std::to_string(kFiles));
        const gw::FileRef last = gw::hostFile(dir / names.back().toStdString());
        gw::ui::PreviewRequest one;
        one.file = gw::hostFile(dir / names.front().toStdString());
        one.slot = gw::carSlotFormat();
        // The panel's own options make the lone conversion the same kind of work as the previews
        // it is compared with.
        one.options = panel.options();
        // The sides share the panel: OPEN's side needs the last file's preview left there by the
        // first side. The lone conversion calls makePreview directly and leaves the panel alone,
        // so it may run between them.
        const auto t = runInRounds(
            {{"down through the folder, then the last preview",
              [&] {
                  // Without this reset the preview left from the round before could satisfy the
                  // check below, and selecting a row might change nothing.
                  files.setCurrentRow(-1);
                  panel.clear();
                  for (int row = 0; row < kFiles; ++row) {
                      const auto start = std::chrono::steady_clock::now();
                      files.setCurrentRow(row); // as the Down key selects it
                      // Handling the pending events belongs to the step's time: it covers what the
                      // window's thread does for one key, not the wait for a finished preview.
                      QCoreApplication::processEvents();
                      result.keyStep.push_back(std::chrono::duration<double, std::micro>(
                                                   std::chrono::steady_clock::now() - start)
                                                   .count());
                  }
                  // The wait is inside the timed side, so its time runs until the last file's
                  // preview is ready.
                  panel.waitForPreview();
                  if (!panel.planForOpen(last, gw::carSlotFormat()).shownBefore)
                      throw std::runtime_error("the last file's preview was not shown");
              }},
             {"one conversion",
              [&] {
                  if (!gw::ui::makePreview(one).plan)
                      throw std::runtime_error("the conversion was refused");
              }},
             {"OPEN taking the shown preview",
              [&] {
                  if (!panel.planForOpen(last, gw::carSlotFormat()).shownBefore)
                      throw std::runtime_error("OPEN did not take the shown preview");
              }}},
            rounds);
        result.through = t[0];
        result.conversion = t[1];
        result.reuse = t[2];
    });
    return result;
}

} // namespace

int main(int argc, char** argv) {
    // The platform is read when QApplication is constructed, so the default has to be set before
    // it; a value already in the environment wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    try {
        // At least three rounds run: "5" gives 5, while "1" or a word, which atoi turns into 0,
        // gives 3.
        const int rounds = argc > 1 ? std::max(3, std::atoi(argv[1])) : 7;
        // Each kind has a folder of its own, because measure() expects exactly kFiles files in the
        // list.
        ScratchDir png("gw-bench-preview-png");
        ScratchDir bmp("gw-bench-preview-bmp");
        const KindResult results[] = {measure(png.path(), "png", "PNG", rounds),
                                      measure(bmp.path(), "bmp", "BMP", rounds)};
        char line[200];
        for (const KindResult& r : results) {
            const std::string n = std::to_string(kFiles);
            printDetail("chooser preview, " + r.kind + ": down through " + n +
                        " files, then the last preview: " + spreadText(r.through, " us", 0));
            printDetail("chooser preview, " + r.kind +
                        ": one conversion: " + spreadText(r.conversion, " us", 0));
            printDetail("chooser preview, " + r.kind +
                        ": a row moved on the window's thread: " + spreadText(r.keyStep, " us", 0));
            printDetail("chooser preview, " + r.kind +
                        ": OPEN taking the shown preview: " + spreadText(r.reuse, " us", 1));
            // With a pass of 60 ms and a conversion of 40 ms this prints 1.50; converting all 16
            // files one after another would come near 16.
            std::snprintf(line, sizeof line,
                          "chooser preview, %s: %d files passed cost %.2f conversions",
                          r.kind.c_str(), kFiles, medianRatio(r.through, r.conversion));
            printDetail(line);
            printFigure("preview_through_ratio_" + r.kind, medianRatio(r.through, r.conversion));
            // The key steps outnumber the rounds and have no partner in them, so this divides the
            // two medians instead of using medianRatio.
            printFigure("preview_key_ratio_" + r.kind, median(r.keyStep) / median(r.conversion));
            printFigure("preview_reuse_ratio_" + r.kind, medianRatio(r.reuse, r.conversion));
        }
        return 0;
    } catch (const std::exception& e) {
        // Both kinds are measured before the first figure is printed, so a failed measurement ends
        // with status 1 and no figures.
        std::fprintf(stderr, "gridwerk-bench-chooser-preview: %s\n", e.what());
        return 1;
    }
}
