/*
 * Generates six pictures that decode to far more data than they take up on disk, runs a picture
 * converter on each as a separate process, and reports its peak memory and elapsed time. Each
 * input is written, measured over several runs, printed as a detail line and deleted before the
 * next is made. The highest peak and the slowest median across the inputs become the two final
 * figures. A baseline command, if given, converts the same file once for comparison and does not
 * enter those figures.
 */
#include "hostile_pictures.h"

#include "bench_support.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <jpeglib.h>
#include <png.h>
#include <spawn.h>
#include <stdexcept>
#include <sys/resource.h>
#include <sys/wait.h>
#include <zlib.h>

extern char** environ;

namespace fs = std::filesystem;

namespace gw::bench {
namespace {

// At three bytes a pixel, a square of this side decodes to 16384 * 16384 * 3 bytes, which is 768
// MiB; 16-bit RGB samples double that.
constexpr int kSide = 16384;

// Stores the low byte first whatever the host's byte order: 16384 (0x4000) in four bytes becomes
// 00 40 00 00. It overwrites and does not grow the vector, so `at + bytes` must lie within it.
void putLe(std::vector<unsigned char>& b, std::size_t at, std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i)
        b[at + i] = static_cast<unsigned char>(v >> (8 * i));
}

void save(const fs::path& file, const std::vector<unsigned char>& bytes) {
    std::FILE* f = std::fopen(file.c_str(), "wb");
    // The result of fclose counts too, because buffered bytes may fail to reach the disk only at
    // that point.
    if (!f || std::fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size() || std::fclose(f))
        throw std::runtime_error("cannot write " + file.string());
}

// An RLE8 bitmap claiming 16384 x 16384: 64 painted rows, the rest skipped by the end mark.
void rleClaim(const fs::path& file) {
    // File header, info header and 256 palette entries of four bytes, 1078 bytes in all; header
    // fields not set below stay zero.
    std::vector<unsigned char> b(14 + 40 + 1024, 0);
    b[0] = 'B', b[1] = 'M';
    // The offset of the pixel data is the size so far, so it must be taken before any row is
    // appended.
    putLe(b, 10, static_cast<std::uint32_t>(b.size()), 4);
    putLe(b, 14, 40, 4);
    putLe(b, 18, kSide, 4);
    putLe(b, 22, kSide, 4);
    putLe(b, 26, 1, 2);
    putLe(b, 28, 8, 2);
    putLe(b, 30, 1, 4);
    // Palette entry 1, stored as blue, green, red.
    b[54 + 4] = 40, b[54 + 5] = 30, b[54 + 6] = 200;
    // Each row is one run of 255 pixels of colour 1 and an end-of-line mark, so four bytes stand
    // for a row of 16384 pixels.
    for (int row = 0; row < 64; ++row)
        b.insert(b.end(), {255, 1, 0, 0});
    b.insert(b.end(), {0, 1});
    // The file size is known only now: 1078 + 64 * 4 + 2 = 1336 bytes.
    putLe(b, 2, static_cast<std::uint32_t>(b.size()), 4);
    save(file, b);
}

// A 16384 x 16384 JPEG of one colour: Huffman-coded, or arithmetic-coded (a few KB).
void plainJpeg(const fs::path& file, bool arithmetic) {
    jpeg_compress_struct c{};
    jpeg_error_mgr err{};
    // The error manager must be in place before the compressor is created, since creation can
    // already report errors.
    c.err = jpeg_std_error(&err);
    jpeg_create_compress(&c);
    std::FILE* f = std::fopen(file.c_str(), "wb");
    if (!f)
        throw std::runtime_error("cannot write " + file.string());
    jpeg_stdio_dest(&c, f);
    c.image_width = c.image_height = kSide;
    c.input_components = 3;
    c.in_color_space = JCS_RGB;
    // The defaults depend on the input colour space set above and set the coding fields
    // themselves, so arith_code has to be chosen afterwards.
    jpeg_set_defaults(&c);
    c.arith_code = arithmetic ? TRUE : FALSE;
    jpeg_start_compress(&c, TRUE);
    std::vector<unsigned char> row(static_cast<std::size_t>(kSide) * 3);
    for (std::size_t i = 0; i < row.size(); i += 3)
        row[i] = 90, row[i + 1] = 160, row[i + 2] = 60;
    while (c.next_scanline < c.image_height) {
        JSAMPROW r = row.data();
        jpeg_write_scanlines(&c, &r, 1);
    }
    jpeg_finish_compress(&c);
    jpeg_destroy_compress(&c);
    std::fclose(f);
}

// A photograph-like JPEG of 6000 x 4000, as a camera writes it.
void photoJpeg(const fs::path& file) {
    jpeg_compress_struct c{};
    jpeg_error_mgr err{};
    c.err = jpeg_std_error(&err);
    jpeg_create_compress(&c);
    std::FILE* f = std::fopen(file.c_str(), "wb");
    if (!f)
        throw std::runtime_error("cannot write " + file.string());
    jpeg_stdio_dest(&c, f);
    c.image_width = 6000;
    c.image_height = 4000;
    c.input_components = 3;
    c.in_color_space = JCS_RGB;
    jpeg_set_defaults(&c);
    // Must follow jpeg_set_defaults, which sets a quality of its own.
    jpeg_set_quality(&c, 85, TRUE);
    jpeg_start_compress(&c, TRUE);
    std::vector<unsigned char> row(6000 * 3);
    // A fixed seed gives the same pixels in every run, so results can be compared.
    std::uint32_t h = 12345;
    while (c.next_scanline < c.image_height) {
        const unsigned y = c.next_scanline;
        for (unsigned x = 0; x < 6000; ++x) {
            h = h * 1103515245u + 12345u;
            // Grain of 0 to 23, taken from the upper bits because the low bits of such a generator
            // repeat in short cycles.
            const unsigned grain = (h >> 16) % 24;
            // At most 199 + 23 = 222, so the sum fits a byte; the blue channel below reaches 143,
            // in diagonal stripes.
            row[3 * x] = static_cast<unsigned char>((x * 200 / 6000 + grain) & 0xff);
            row[3 * x + 1] = static_cast<unsigned char>((y * 200 / 4000 + grain) & 0xff);
            row[3 * x + 2] = static_cast<unsigned char>(((x + y) / 40 % 2) * 120 + grain);
        }
        JSAMPROW r = row.data();
        jpeg_write_scanlines(&c, &r, 1);
    }
    jpeg_finish_compress(&c);
    jpeg_destroy_compress(&c);
    std::fclose(f);
}

// A 16384 x 16384 PNG of 16-bit RGB samples of one colour (about 2 MB), interlaced or not.
void plainPng16(const fs::path& file, bool interlaced) {
    std::FILE* f = std::fopen(file.c_str(), "wb");
    if (!f)
        throw std::runtime_error("cannot write " + file.string());
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    if (setjmp(png_jmpbuf(png)))
        throw std::runtime_error("cannot write " + file.string());
    png_init_io(png, f);
    png_set_IHDR(png, info, kSide, kSide, 16, PNG_COLOR_TYPE_RGB,
                 interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // Unfiltered, each row is one long run of 0x80 bytes, which the run-length strategy below
    // packs well.
    png_set_filter(png, 0, PNG_FILTER_NONE);
    png_set_compression_strategy(png, Z_RLE);
    png_write_info(png, info);
    std::vector<unsigned char> row(static_cast<std::size_t>(kSide) * 6, 0x80);
    // Seven passes for Adam7, otherwise one; full rows are handed over in every pass and libpng
    // picks the pixels it needs.
    const int passes = png_set_interlace_handling(png);
    for (int pass = 0; pass < passes; ++pass)
        for (int y = 0; y < kSide; ++y)
            png_write_row(png, row.data());
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    std::fclose(f);
}

struct Cost {
    double ms = 0;
    double peakMiB = 0;
    int exitCode = 0;
};

Cost runMeasured(const std::vector<std::string>& argv) {
    std::vector<char*> args;
    // The pointers borrow the strings of `argv`, which must stay unchanged until the spawn
    // returns.
    for (const std::string& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_addopen(&fa, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&fa, 2, "/dev/null", O_WRONLY, 0);
    // Started before the spawn, so the time includes process start-up.
    const std::int64_t start = monotonicNs();
    pid_t pid = 0;
    const int rc = posix_spawn(&pid, args[0], &fa, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&fa);
    if (rc != 0)
        throw std::runtime_error("cannot start " + argv[0]);
    int status = 0;
    rusage usage{};
    // wait4 gives the usage of this one child; RUSAGE_CHILDREN would carry over the largest peak
    // of earlier children.
    wait4(pid, &status, 0, &usage);
    Cost c;
    c.ms = (monotonicNs() - start) / 1e6;
    c.peakMiB = usage.ru_maxrss / 1024.0; // kilobytes on Linux
    // Death by a signal becomes 128 plus its number, as in a shell: signal 9 gives 137.
    c.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return c;
}

// Takes `cli` by value, so the arguments added here stay out of the caller's command. Combines the
// median time, the highest peak and the last run's exit code.
Cost measure(std::vector<std::string> cli, const fs::path& file, const fs::path& out, int runs) {
    cli.insert(cli.end(),
               {"picture", "convert", file.string(), "--slot", "car", "0", "--out", out.string()});
    std::vector<double> times;
    Cost worst;
    for (int i = 0; i < runs; ++i) {
        const Cost c = runMeasured(cli);
        times.push_back(c.ms);
        worst.peakMiB = std::max(worst.peakMiB, c.peakMiB);
        worst.exitCode = c.exitCode;
    }
    worst.ms = median(times);
    return worst;
}

std::string fixed(double v, int digits) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.*f", digits, v);
    return buf;
}

} // namespace

void measureHostilePictures(const fs::path& dir, const std::vector<std::string>& cli,
                            const std::vector<std::string>& baseline, int runs) {
    struct Input {
        const char* name;
        void (*make)(const fs::path&);
    };
    // Lambdas without captures convert to the plain function pointer and fix the flag of the
    // shared generators.
    const Input inputs[] = {
        {"rle8-claim.bmp", rleClaim},
        {"arith-16384.jpg", [](const fs::path& f) { plainJpeg(f, true); }},
        {"huffman-16384.jpg", [](const fs::path& f) { plainJpeg(f, false); }},
        {"photo-6000x4000.jpg", photoJpeg},
        {"png16-16384.png", [](const fs::path& f) { plainPng16(f, false); }},
        {"png16-16384-interlaced.png", [](const fs::path& f) { plainPng16(f, true); }},
    };
    double peak = 0, slowest = 0;
    for (const Input& in : inputs) {
        const fs::path file = dir / in.name;
        in.make(file);
        const auto bytes = fs::file_size(file);
        // Checked before measuring; an input above 16777216 bytes ends the whole measurement with
        // an exception.
        if (bytes > 16u * 1024 * 1024)
            throw std::runtime_error(std::string(in.name) + " is over 16 MB");
        const Cost ours = measure(cli, file, dir / "hostile-out.bmp", runs);
        peak = std::max(peak, ours.peakMiB);
        slowest = std::max(slowest, ours.ms);
        std::string line = std::string("hostile ") + in.name + " (" + std::to_string(bytes) +
                           " bytes): peak " + fixed(ours.peakMiB, 1) + " MiB, " +
                           fixed(ours.ms, 0) + " ms, exit " + std::to_string(ours.exitCode);
        if (!baseline.empty()) {
            const Cost theirs = measure(baseline, file, dir / "hostile-out.bmp", 1);
            line += "; baseline " + fixed(theirs.peakMiB, 1) + " MiB, " + fixed(theirs.ms, 0) +
                    " ms, exit " + std::to_string(theirs.exitCode) + " (ratios " +
                    fixed(ours.peakMiB / theirs.peakMiB, 3) + " memory, " +
                    fixed(ours.ms / theirs.ms, 3) + " time)";
        }
        printDetail(line);
        fs::remove(file);
    }
    // Exit codes appear only in the detail lines, so a run in which the converter refused the
    // picture still counts here.
    printFigure("picture_hostile_peak_mib", peak);
    printFigure("picture_hostile_ms", slowest);
}

} // namespace gw::bench
