// Picture conversion beside ImageMagick: a photograph-like 256 x 256 picture (smooth
// gradients, a fine texture, hard edges; the same on every run) reduced to 16, 64 and 256
// colours by `gridwerk-cli picture convert` for a car slot and by ImageMagick's
// `convert -colors N`, each run as a whole process, in turns. The figures: our mean colour
// error over ImageMagick's at each count (both with their default dithering), and our time
// over ImageMagick's at 64 colours (the default depth). PSNR and the undithered errors are
// printed behind them. Our palette keeps entry 0 for the transparent colour, so our picture
// has one colour fewer to work with. Then pictures made to cost (hostile_pictures.h): the
// peak memory and time of converting each, against goals of 256 MiB and 1 s; with
// GRIDWERK_BENCH_BASELINE_CLI naming another build's gridwerk-cli, its figures beside ours.
// Usage: gridwerk-bench-pictures [RUNS]

#include "bench_support.h"
#include "hostile_pictures.h"
#include "pictures/game_bitmap.h"
#include "pictures/picture_conversion.h"
#include "pictures/picture_file.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <fcntl.h>
#include <png.h>
#include <spawn.h>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace fs = std::filesystem;
using namespace gw::bench;

namespace {

constexpr int kSide = 256;

std::uint32_t hash(int x, int y, int seed) {
    std::uint32_t h = std::uint32_t(x) * 374761393u + std::uint32_t(y) * 668265263u +
                      std::uint32_t(seed) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return h ^ (h >> 16);
}

// Smooth value noise at a scale of `cell` pixels, 0..1.
double noise(double x, double y, int cell, int seed) {
    const double fx = x / cell, fy = y / cell;
    const int ix = int(std::floor(fx)), iy = int(std::floor(fy));
    const double tx = fx - ix, ty = fy - iy;
    auto v = [&](int a, int b) { return (hash(a, b, seed) & 0xffff) / 65535.0; };
    auto s = [](double t) { return t * t * (3 - 2 * t); };
    const double top = v(ix, iy) + (v(ix + 1, iy) - v(ix, iy)) * s(tx);
    const double bottom = v(ix, iy + 1) + (v(ix + 1, iy + 1) - v(ix, iy + 1)) * s(tx);
    return top + (bottom - top) * s(ty);
}

gw::Picture photograph() {
    gw::Picture p;
    p.width = p.height = kSide;
    p.rgba.resize(std::size_t(kSide) * kSide * 4);
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            // A sky to ground gradient with clouds, a sun-lit disc, a dark post, and grain.
            const double u = x / double(kSide), v = y / double(kSide);
            double r = 70 + 120 * v, g = 120 + 60 * v, b = 230 - 150 * v;
            const double cloud = noise(x, y, 48, 1) * 0.6 + noise(x, y, 12, 2) * 0.4;
            if (v < 0.55) {
                const double c = std::clamp((cloud - 0.45) * 2.5, 0.0, 1.0) * (0.55 - v) * 1.8;
                r += (245 - r) * c, g += (245 - g) * c, b += (250 - b) * c;
            } else {
                const double grass = noise(x, y, 6, 3);
                r = 60 + 70 * grass + 40 * u, g = 110 + 80 * grass, b = 40 + 30 * grass;
            }
            const double d = std::hypot(x - 170.0, y - 90.0);
            if (d < 38) {
                const double light = 1.0 - d / 38 * 0.6;
                r = 250 * light, g = 170 * light, b = 60 * light;
            }
            if (x >= 60 && x < 72 && y >= 80)
                r = 45, g = 35, b = 30;
            const double grain = (int(hash(x, y, 9) % 21) - 10) * 0.8;
            std::uint8_t* px = &p.rgba[p.at(x, y)];
            px[0] = std::uint8_t(std::clamp(std::lround(r + grain), 0L, 255L));
            px[1] = std::uint8_t(std::clamp(std::lround(g + grain), 0L, 255L));
            px[2] = std::uint8_t(std::clamp(std::lround(b + grain), 0L, 255L));
            px[3] = 255;
        }
    return p;
}

void savePng(const gw::Picture& p, const fs::path& file) {
    png_image img{};
    img.version = PNG_IMAGE_VERSION;
    img.width = static_cast<png_uint_32>(p.width);
    img.height = static_cast<png_uint_32>(p.height);
    img.format = PNG_FORMAT_RGBA;
    if (!png_image_write_to_file(&img, file.c_str(), 0, p.rgba.data(), 0, nullptr))
        throw std::runtime_error(std::string("cannot write the test picture: ") + img.message);
}

// Runs a program to its end; returns the milliseconds from spawn to exit. Fails on exit != 0.
double run(const std::vector<std::string>& argv) {
    std::vector<char*> args;
    for (const std::string& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_addopen(&fa, 1, "/dev/null", O_WRONLY, 0);
    const std::int64_t start = monotonicNs();
    pid_t pid = 0;
    const int rc = posix_spawnp(&pid, args[0], &fa, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&fa);
    if (rc != 0)
        throw std::runtime_error("cannot start " + argv[0] + " (is it installed?)");
    int status = 0;
    waitpid(pid, &status, 0);
    const double ms = (monotonicNs() - start) / 1e6;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error(argv[0] + " failed");
    return ms;
}

struct Error {
    double mean; // mean Euclidean distance in RGB, 0..441
    double psnr; // dB over the three channels
};

Error errorOf(const gw::Picture& want, const gw::Picture& got) {
    if (got.width != want.width || got.height != want.height)
        throw std::runtime_error("a result has another size");
    double sum = 0, squares = 0;
    for (std::size_t i = 0; i < want.rgba.size(); i += 4) {
        double d2 = 0;
        for (int k = 0; k < 3; ++k) {
            const double d = double(got.rgba[i + k]) - double(want.rgba[i + k]);
            d2 += d * d;
        }
        sum += std::sqrt(d2);
        squares += d2;
    }
    const double pixels = double(want.rgba.size() / 4);
    const double mse = squares / (pixels * 3);
    return {sum / pixels, mse > 0 ? 10 * std::log10(255.0 * 255.0 / mse) : 99.0};
}

gw::Picture ours(const fs::path& file) {
    const auto bytes = gw::readPictureBytes(gw::hostFile(file));
    return gw::toRgba(gw::decodeGameBitmap(bytes, file.string()));
}

std::string fixed(double v, int digits) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.*f", digits, v);
    return buf;
}

} // namespace

int main(int argc, char** argv) {
    try {
        const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;
        ScratchDir dir("gw-bench-pictures");
        const gw::Picture original = photograph();
        const fs::path input = dir.path() / "photo.png";
        savePng(original, input);
        const std::string cli = (ownFolder() / "gridwerk-cli").string();
        // The command line finds an installation before any command, even one writing to
        // --out; a sample one keeps it from searching the launchers' prefixes.
        const std::string windowsDir = writeSampleGame(dir.path()).string();

        for (const int depth : {4, 6, 8}) {
            const int colours = 1 << depth;
            const std::string n = std::to_string(colours);
            std::vector<double> ourMs, theirMs;
            Error errors[2][2]; // [ours, ImageMagick][dithered, not]
            for (int dithered = 1; dithered >= 0; --dithered) {
                const fs::path mine = dir.path() / ("ours" + n + ".bmp");
                const fs::path theirs = dir.path() / ("im" + n + ".png");
                const std::vector<std::string> ourCommand = {cli,
                                                             "--windows-dir",
                                                             windowsDir,
                                                             "picture",
                                                             "convert",
                                                             input.string(),
                                                             "--slot",
                                                             "car",
                                                             "0",
                                                             "--depth",
                                                             std::to_string(depth),
                                                             "--dither",
                                                             dithered ? "on" : "off",
                                                             "--out",
                                                             mine.string()};
                // ImageMagick's -colors dithers unless +dither says not to.
                std::vector<std::string> theirCommand = {"convert", input.string()};
                if (!dithered)
                    theirCommand.push_back("+dither");
                theirCommand.insert(theirCommand.end(), {"-colors", n, theirs.string()});
                for (int i = 0; i < (dithered ? runs : 1); ++i) {
                    ourMs.push_back(run(ourCommand));
                    theirMs.push_back(run(theirCommand));
                }
                const int row = dithered ? 0 : 1;
                errors[0][row] = errorOf(original, ours(mine));
                errors[1][row] = errorOf(original, gw::readPicture(gw::hostFile(theirs)));
            }
            printFigure("picture_error_ratio_" + n, errors[0][0].mean / errors[1][0].mean);
            printDetail("picture " + n + " colours, dithered: mean error ours " +
                        fixed(errors[0][0].mean, 2) + " vs ImageMagick " +
                        fixed(errors[1][0].mean, 2) + ", PSNR " + fixed(errors[0][0].psnr, 2) +
                        " vs " + fixed(errors[1][0].psnr, 2) + " dB");
            printDetail("picture " + n + " colours, undithered: mean error ours " +
                        fixed(errors[0][1].mean, 2) + " vs ImageMagick " +
                        fixed(errors[1][1].mean, 2) + ", PSNR " + fixed(errors[0][1].psnr, 2) +
                        " vs " + fixed(errors[1][1].psnr, 2) + " dB");
            // The undithered runs were one each; the times are the dithered runs'.
            ourMs.pop_back();
            theirMs.pop_back();
            printDetail("picture " + n + " colours: convert 256 x 256, median of " +
                        std::to_string(runs) + " processes, ours " + fixed(median(ourMs), 1) +
                        " ms vs ImageMagick " + fixed(median(theirMs), 1) + " ms");
            if (depth == 6)
                printFigure("picture_time_ratio", median(ourMs) / median(theirMs));
        }
        // Another build's command line (main's, say) measured beside ours on the same files.
        std::vector<std::string> baseline;
        if (const char* other = std::getenv("GRIDWERK_BENCH_BASELINE_CLI"); other && *other)
            baseline = {other, "--windows-dir", windowsDir};
        gw::bench::measureHostilePictures(dir.path(), {cli, "--windows-dir", windowsDir}, baseline,
                                          3);
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "gridwerk-bench-pictures: %s\n", e.what());
        return 1;
    }
}
