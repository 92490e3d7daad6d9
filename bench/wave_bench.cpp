// The waveform of the SOUND tab: the peak summary of the sample bank's longest wave, made once
// per selection, and a repaint of the view, each measured side by side with reading that
// wave's file once (the least a selection must do). Figures: peak_summary_ms (goal 10 ms) and
// waveform_repaint_ms (goal 2 ms); the yardstick and the ratios beside them.

#include "bench_support.h"
#include "install/sound_table.h"
#include "platform/file_io.h"
#include "sample_installation.h"
#include "sounds/peak_summary.h"
#include "sounds/wave_samples.h"
#include "ui/waveform_view.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <cstdio>
#include <filesystem>

namespace {

namespace fs = std::filesystem;

// The sample's wave with the most frames.
fs::path longestWave(const fs::path& resson) {
    fs::path best;
    std::int64_t frames = -1;
    for (const std::string_view name : gw::SoundTable::names) {
        const fs::path p = resson / (std::string(name) + ".wav");
        const gw::WaveSamples s = gw::readWaveSamples(gw::hostFile(p));
        if (s.frames() > frames) {
            frames = s.frames();
            best = p;
        }
    }
    return best;
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    try {
        const int rounds = argc > 1 ? std::max(5, std::atoi(argv[1])) : 41;
        gw::bench::ScratchDir dir("gw-bench-wave");
        const fs::path resson = dir.path() / "resson";
        fs::create_directories(resson);
        gw::sample::writeSoundFolder(resson);
        const fs::path wave = longestWave(resson);
        const gw::FileRef ref = gw::hostFile(wave);
        const gw::WaveSamples samples = gw::readWaveSamples(ref);

        gw::ui::WaveformView view(nullptr);
        view.resize(440, 100);
        view.showWave(gw::PeakSummary(samples), samples.sampleRate(), samples.frames() / 8,
                      samples.frames());
        view.setPlayhead(samples.frames() / 2);
        QImage canvas(view.size(), QImage::Format_RGB32);
        std::size_t kept = 0; // what the measured work made, so that none of it is left out

        const auto times = gw::bench::runInRounds(
            {{"read the wave once", [&] { kept += gw::readWholeFile(ref).size(); }},
             {"peak summary", [&] { kept += gw::PeakSummary(samples).runs().size(); }},
             {"repaint", [&] { view.render(&canvas); }}},
            rounds);
        const double summaryUs = gw::bench::median(times[1]);
        const double repaintUs = gw::bench::median(times[2]);
        char line[240];
        std::snprintf(line, sizeof line,
                      "longest sample wave: %s, %lld frames at %d Hz, %d channels, %d bits",
                      wave.filename().string().c_str(), static_cast<long long>(samples.frames()),
                      samples.sampleRate(), samples.channels(), samples.facts().bitsPerSample);
        gw::bench::printDetail(line);
        gw::bench::printDetail("wave file read once: " + gw::bench::spreadText(times[0], " us", 0));
        gw::bench::printDetail("peak summary: " + gw::bench::spreadText(times[1], " us", 0));
        gw::bench::printDetail("waveform repaint (440 x 100): " +
                               gw::bench::spreadText(times[2], " us", 0));
        std::snprintf(line, sizeof line,
                      "peak summary / read once %.2f, repaint / read once %.2f (side by side)",
                      gw::bench::medianRatio(times[1], times[0]),
                      gw::bench::medianRatio(times[2], times[0]));
        gw::bench::printDetail(line);
        gw::bench::printFigure("peak_summary_ms", summaryUs / 1000);
        gw::bench::printFigure("waveform_repaint_ms", repaintUs / 1000);
        (void)summaryUs;
        return kept > 0 ? 0 : 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "gridwerk-bench-wave: %s\n", e.what());
        return 1;
    }
}
