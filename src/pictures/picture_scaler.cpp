/*
 * Resizes RGBA pictures by averaging in linear light with premultiplied alpha. For each axis a
 * list of weighted source pixels is worked out first, then applied down the columns and along the
 * rows. Two lookup tables, built on first use and constant afterwards, carry colours into linear
 * light and back. The public entry point checks the sizes, skips the work when nothing changes,
 * and either stretches or fits the picture inside a transparent border. The same tables are
 * offered to other callers through two small wrappers, so that their averages agree with these.
 */
#include "pictures/picture_scaler.h"

#include "platform/failure.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace gw {
namespace {

// One source pixel's share in an output pixel along a single axis.
struct Tap {
    int source;
    float weight;
};

// For every output pixel along one axis, the source pixels it takes and their weights
// (summing to 1).
std::vector<std::vector<Tap>> taps(int source, int target) {
    // Both sizes must be at least 1: the target is a divisor, and the enlarging branch clamps to
    // source - 1.
    std::vector<std::vector<Tap>> out(static_cast<std::size_t>(target));
    const double scale = static_cast<double>(source) / target;
    for (int i = 0; i < target; ++i) {
        auto& t = out[static_cast<std::size_t>(i)];
        if (scale >= 1.0) {
            // The box [i, i + 1) of the output covers [i * scale, (i + 1) * scale) of the source.
            const double lo = i * scale, hi = (i + 1) * scale;
            // With 5 pixels going to 2 the scale is 2.5, so output 0 covers pixels 0, 1 and half
            // of 2, with weights 0.4, 0.4 and 0.2. The test against source stops a rounded-up hi
            // from reaching past the last pixel.
            for (int k = static_cast<int>(lo); k < source && k < hi; ++k) {
                const double cover = std::min<double>(k + 1, hi) - std::max<double>(k, lo);
                // Drops slivers that exist only through floating-point rounding at a box's edge.
                if (cover > 1e-9)
                    t.push_back({k, static_cast<float>(cover / scale)});
            }
        } else {
            // Enlarging blends the two source pixels on either side of the output pixel's centre.
            // With 2 pixels going to 4, output 1 has its centre at 0.25 and takes 0.75 of pixel 0
            // and 0.25 of pixel 1.
            const double centre = (i + 0.5) * scale - 0.5;
            // The centre can be negative at the left edge, where a plain cast would round towards
            // zero and give a negative weight. At -0.25 floor gives -1, and the clamps below turn
            // both taps into pixel 0, still summing to 1.
            const int k0 = static_cast<int>(std::floor(centre));
            const double f = centre - k0;
            t.push_back({std::clamp(k0, 0, source - 1), static_cast<float>(1.0 - f)});
            t.push_back({std::clamp(k0 + 1, 0, source - 1), static_cast<float>(f)});
        }
    }
    return out;
}

const std::array<float, 256>& toLinear() {
    static const std::array<float, 256> table = [] {
        std::array<float, 256> t{};
        for (int i = 0; i < 256; ++i) {
            const double c = i / 255.0;
            t[static_cast<std::size_t>(i)] =
                static_cast<float>(c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4));
        }
        return t;
    }();
    return table;
}

// Linear light back to sRGB through a fine table, so that the way back costs a lookup.
std::uint8_t toSrgb(float linear) {
    // In the steepest, darkest part one step is 12.92 * 255 / 4096, about 0.8 of an 8-bit level,
    // so no level is skipped. The extra entry lets exactly 1.0 have an index.
    constexpr int kSteps = 4096;
    static const std::array<std::uint8_t, kSteps + 1> table = [] {
        std::array<std::uint8_t, kSteps + 1> t{};
        for (int i = 0; i <= kSteps; ++i) {
            const double l = static_cast<double>(i) / kSteps;
            const double c = l <= 0.0031308 ? l * 12.92 : 1.055 * std::pow(l, 1 / 2.4) - 0.055;
            t[static_cast<std::size_t>(i)] =
                static_cast<std::uint8_t>(std::clamp(std::lround(c * 255.0), 0L, 255L));
        }
        return t;
    }();
    // Summed float weights can land slightly above 1, which would index past the table.
    const float clamped = std::clamp(linear, 0.0f, 1.0f);
    return table[static_cast<std::size_t>(std::lround(clamped * kSteps))];
}

// Resamples `src` into a w x h picture. Rows are taken vertically first into one row of
// linear, premultiplied floats, then horizontally, so memory stays a row of the source.
Picture resample(const Picture& src, int w, int h) {
    const auto xTaps = taps(src.width, w);
    const auto yTaps = taps(src.height, h);
    const auto& lin = toLinear();
    Picture out;
    out.width = w;
    out.height = h;
    out.rgba.assign(static_cast<std::size_t>(w) * h * 4, 0);
    // Holds one output row at the source's full width, after the vertical pass and before the
    // horizontal one, so it must be cleared for each row.
    std::vector<float> column(static_cast<std::size_t>(src.width) * 4);
    for (int y = 0; y < h; ++y) {
        std::fill(column.begin(), column.end(), 0.0f);
        for (const Tap& ty : yTaps[static_cast<std::size_t>(y)]) {
            const std::uint8_t* row = src.rgba.data() + src.at(0, ty.source);
            float* c = column.data();
            for (int x = 0; x < src.width; ++x, row += 4, c += 4) {
                // Colour is weighted by its own alpha, so the hidden colour of a transparent pixel
                // does not bleed into its neighbours.
                const float a = row[3] * (1.0f / 255.0f) * ty.weight;
                c[0] += lin[row[0]] * a;
                c[1] += lin[row[1]] * a;
                c[2] += lin[row[2]] * a;
                c[3] += a;
            }
        }
        for (int x = 0; x < w; ++x) {
            float acc[4] = {0, 0, 0, 0};
            for (const Tap& tx : xTaps[static_cast<std::size_t>(x)]) {
                const float* c = column.data() + static_cast<std::size_t>(tx.source) * 4;
                for (int k = 0; k < 4; ++k)
                    acc[k] += c[k] * tx.weight;
            }
            std::uint8_t* o = out.rgba.data() + out.at(x, y);
            if (acc[3] <= 1e-6f)
                continue; // no light at all: transparent
            // Dividing by the summed alpha undoes the premultiplying. An opaque red pixel averaged
            // with a transparent one sums to 0.5 red and 0.5 alpha, which gives full red at half
            // alpha and not dark red.
            for (int k = 0; k < 3; ++k)
                o[k] = toSrgb(acc[k] / acc[3]);
            o[3] = static_cast<std::uint8_t>(std::clamp(std::lround(acc[3] * 255.0f), 0L, 255L));
        }
    }
    return out;
}

} // namespace

Picture scalePicture(const Picture& source, int width, int height, Fit fit) {
    if (width < 1 || height < 1 || source.width < 1 || source.height < 1)
        throw Failure(err::InvalidArgument, "a picture is scaled to a size of at least 1 x 1");
    // An equal size returns the pixels untouched, without a round trip through floats and tables.
    if (source.width == width && source.height == height)
        return source;
    if (fit == Fit::Stretch)
        return resample(source, width, height);

    // The largest size of the source's shape that fits, centred.
    const double s = std::min(static_cast<double>(width) / source.width,
                              static_cast<double>(height) / source.height);
    // The clamps keep a very thin picture from vanishing: 1000 x 1 into 64 x 64 has s = 0.064, so
    // the height rounds to 0 and is raised to 1.
    const int w = std::clamp(static_cast<int>(std::lround(source.width * s)), 1, width);
    const int h = std::clamp(static_cast<int>(std::lround(source.height * s)), 1, height);
    const Picture inner =
        (w == source.width && h == source.height) ? source : resample(source, w, h);
    Picture out;
    out.width = width;
    out.height = height;
    // Zero bytes are transparent black, which is what remains as the border round the copied rows.
    out.rgba.assign(static_cast<std::size_t>(width) * height * 4, 0);
    // A 200 x 100 picture fitted into 64 x 64 becomes 64 x 32 with top = 16. An odd remainder
    // leaves the extra pixel on the right or at the bottom.
    const int left = (width - w) / 2, top = (height - h) / 2;
    for (int y = 0; y < h; ++y)
        std::copy_n(inner.rgba.data() + inner.at(0, y), static_cast<std::size_t>(w) * 4,
                    out.rgba.data() + out.at(left, top + y));
    return out;
}

float linearOf(std::uint8_t srgb) {
    return toLinear()[srgb];
}

std::uint8_t srgbOf(float linear) {
    return toSrgb(linear);
}

} // namespace gw
