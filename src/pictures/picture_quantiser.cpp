#include "pictures/picture_quantiser.h"

#include "platform/failure.h"

#include <algorithm>
#ifndef _WIN32
#include <dlfcn.h>
#endif
#include <libimagequant.h>
#include <limits>
#include <memory>
#include <thread>
#include <unordered_map>

namespace gw {
namespace {

// libimagequant's speed 1 (slowest, best) to 10; 3 searches the palette more thoroughly than
// the default 4 and stays well within the time of a conversion the user waits for.
constexpr int kSpeed = 3;

// libimagequant runs its loops on OpenMP threads, by default one per core, whose waiting
// spins: on a busy machine a 256 x 256 picture then took 0.8 s instead of 0.1 s. Two threads
// are as fast for pictures of a slot's size. The OpenMP runtime is the one the library
// brought in, so it is found at run time rather than linked a second time.
void limitLibraryThreads() {
#ifdef _WIN32
    // The Windows build of the library is made without OpenMP: it has no threads to limit.
#else
    using SetThreads = void (*)(int);
    static const auto set =
        reinterpret_cast<SetThreads>(dlsym(RTLD_DEFAULT, "omp_set_num_threads"));
    if (set)
        set(static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 2u)));
#endif
}

struct LiqDeleter {
    void operator()(liq_attr* a) const noexcept { liq_attr_destroy(a); }
    void operator()(liq_image* i) const noexcept { liq_image_destroy(i); }
    void operator()(liq_result* r) const noexcept { liq_result_destroy(r); }
};

[[noreturn]] void libraryFailed(const char* step, liq_error e) {
    throw Failure(err::InvalidArgument, std::string("The palette reduction failed (") + step +
                                            ", error " + std::to_string(static_cast<int>(e)) + ")");
}

std::uint32_t key(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16);
}

int distance(const Rgb8& a, const std::uint8_t* p) {
    const int dr = a.r - p[0], dg = a.g - p[1], db = a.b - p[2];
    return dr * dr + dg * dg + db * db;
}

// The nearest colour to the transparent one that is not it.
std::uint8_t nudged(std::uint8_t g) {
    return static_cast<std::uint8_t>(g < 128 ? g + 1 : g - 1);
}

bool isTransparentColour(const std::uint8_t* s, const Rgb8& t) {
    return s[0] == t.r && s[1] == t.g && s[2] == t.b;
}

// The picture with alpha decided: transparent pixels all (0, 0, 0, 0), the others opaque.
std::vector<std::uint8_t> decideAlpha(const Picture& p, const QuantiseOptions& o,
                                      std::vector<bool>& clear) {
    std::vector<std::uint8_t> out(p.rgba.size());
    clear.assign(p.rgba.size() / 4, false);
    for (std::size_t i = 0, px = 0; i < p.rgba.size(); i += 4, ++px) {
        const std::uint8_t* s = &p.rgba[i];
        const bool keyed = s[3] >= 128 && isTransparentColour(s, o.transparent);
        const bool isClear = s[3] < 128 || (keyed && !o.keepTransparentColourPixels);
        clear[px] = isClear;
        if (!isClear) {
            out[i] = s[0];
            out[i + 1] = keyed ? nudged(s[1]) : s[1];
            out[i + 2] = s[2];
            out[i + 3] = 255;
        }
    }
    return out;
}

// The exact palette when the opaque pixels have at most `room` colours, else nothing.
bool exactPalette(const std::vector<std::uint8_t>& rgba, const std::vector<bool>& clear, int room,
                  IndexedPicture& out) {
    std::unordered_map<std::uint32_t, std::uint8_t> index;
    for (std::size_t px = 0; px < clear.size(); ++px) {
        if (clear[px])
            continue;
        const std::uint8_t* s = &rgba[px * 4];
        auto [it, added] = index.try_emplace(key(s), 0);
        if (added) {
            if (static_cast<int>(index.size()) > room)
                return false;
            it->second = static_cast<std::uint8_t>(out.palette.size());
            out.palette.push_back({s[0], s[1], s[2]});
        }
        out.indices[px] = it->second;
    }
    return true;
}

void libimagequantPalette(std::vector<std::uint8_t>& rgba, const Picture& p,
                          const QuantiseOptions& o, IndexedPicture& out) {
    limitLibraryThreads();
    std::unique_ptr<liq_attr, LiqDeleter> attr(liq_attr_create());
    if (!attr)
        libraryFailed("set-up", LIQ_OUT_OF_MEMORY);
    if (liq_error e = liq_set_max_colors(attr.get(), o.maxColours); e != LIQ_OK)
        libraryFailed("colours", e);
    liq_set_speed(attr.get(), kSpeed);
    std::unique_ptr<liq_image, LiqDeleter> image(
        liq_image_create_rgba(attr.get(), rgba.data(), p.width, p.height, 0));
    if (!image)
        libraryFailed("picture", LIQ_OUT_OF_MEMORY);
    // The transparent entry is one of the colours, so the others share the rest.
    if (liq_error e = liq_image_add_fixed_color(image.get(), liq_color{0, 0, 0, 0}); e != LIQ_OK)
        libraryFailed("transparent colour", e);
    liq_result* raw = nullptr;
    if (liq_error e = liq_image_quantize(image.get(), attr.get(), &raw); e != LIQ_OK)
        libraryFailed("palette", e);
    std::unique_ptr<liq_result, LiqDeleter> result(raw);
    liq_set_dithering_level(result.get(), o.dither ? 1.0f : 0.0f);
    std::vector<std::uint8_t> remapped(static_cast<std::size_t>(p.width) * p.height);
    if (liq_error e =
            liq_write_remapped_image(result.get(), image.get(), remapped.data(), remapped.size());
        e != LIQ_OK)
        libraryFailed("pixels", e);
    const liq_palette* pal = liq_get_palette(result.get());

    // Entry 0 is ours; the library's opaque entries follow in its order.
    constexpr int kNone = -1;
    std::vector<int> to(pal->count, kNone);
    for (unsigned i = 0; i < pal->count; ++i) {
        if (pal->entries[i].a < 128 || static_cast<int>(out.palette.size()) >= o.maxColours)
            continue;
        to[i] = static_cast<int>(out.palette.size());
        out.palette.push_back({pal->entries[i].r, pal->entries[i].g, pal->entries[i].b});
    }
    for (std::size_t px = 0; px < remapped.size(); ++px) {
        const int mapped = to[remapped[px]];
        if (mapped != kNone) {
            out.indices[px] = static_cast<std::uint8_t>(mapped);
            continue;
        }
        // An opaque pixel that the library gave the transparent entry takes its nearest colour.
        const std::uint8_t* s = &rgba[px * 4];
        int best = 1, bestDistance = std::numeric_limits<int>::max();
        for (std::size_t e = 1; e < out.palette.size(); ++e)
            if (int d = distance(out.palette[e], s); d < bestDistance) {
                best = static_cast<int>(e);
                bestDistance = d;
            }
        out.indices[px] = static_cast<std::uint8_t>(best);
    }
}

} // namespace

int transparentColourPixels(const Picture& p, const Rgb8& transparent) {
    int n = 0;
    for (std::size_t i = 0; i + 3 < p.rgba.size(); i += 4)
        if (p.rgba[i + 3] >= 128 && isTransparentColour(&p.rgba[i], transparent))
            ++n;
    return n;
}

IndexedPicture quantisePicture(const Picture& p, const QuantiseOptions& o) {
    if (o.bits != 1 && o.bits != 4 && o.bits != 8)
        throw Failure(err::InvalidArgument, "a palette picture has 1, 4 or 8 bits per pixel");
    if (o.maxColours < 2 || o.maxColours > (1 << o.bits))
        throw Failure(err::InvalidArgument, "the number of colours must lie between 2 and " +
                                                std::to_string(1 << o.bits));
    if (p.width < 1 || p.height < 1 ||
        p.rgba.size() != static_cast<std::size_t>(p.width) * p.height * 4)
        throw Failure(err::InvalidArgument, "the picture does not match its size");

    std::vector<bool> clear;
    std::vector<std::uint8_t> rgba = decideAlpha(p, o, clear);
    IndexedPicture out;
    out.width = p.width;
    out.height = p.height;
    out.bits = o.bits;
    out.indices.assign(clear.size(), 0);
    out.palette.push_back(o.transparent);
    if (!exactPalette(rgba, clear, o.maxColours - 1, out)) {
        out.palette.resize(1);
        libimagequantPalette(rgba, p, o, out);
    }
    for (std::size_t px = 0; px < clear.size(); ++px)
        if (clear[px])
            out.indices[px] = 0;
    // Only entry 0 may read as the transparent colour: a neighbour of it stays visible.
    for (std::size_t e = 1; e < out.palette.size(); ++e)
        if (out.palette[e] == o.transparent)
            out.palette[e].g = nudged(o.transparent.g);
    out.palette.resize(static_cast<std::size_t>(1) << o.bits, Rgb8{});
    return out;
}

} // namespace gw
