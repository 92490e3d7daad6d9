#include "pictures/picture_reducer.h"

#include "pictures/picture_scaler.h"

#include <algorithm>
#include <cmath>

namespace gw {
namespace {

// Beyond four kept pixels a side, more of a block changes its average too little to be worth
// reading: a block of 16 x 16 is then judged by 16 of its 256 pixels.
constexpr int kSamplesPerSide = 4;

// For one axis of `source` pixels in blocks of `factor`: the reduced index of each kept pixel
// (-1 for the others) and how many are kept in each block. The kept pixels of a block lie one
// in each stretch of `step`, at offsets that alternate between even and odd, so that a
// pattern of the step's period (a one-pixel checker) is not read as one of its colours.
void keptAlong(int source, int factor, std::vector<int>& out, std::vector<std::uint8_t>& kept) {
    const int step = std::max(1, factor / kSamplesPerSide);
    const int blocks = (source + factor - 1) / factor;
    out.assign(static_cast<std::size_t>(source), -1);
    kept.assign(static_cast<std::size_t>(blocks), 0);
    for (int i = 0; i < source; ++i)
        if (const int in = i % factor; in % step == (in / step) * 5 % step) {
            out[static_cast<std::size_t>(i)] = i / factor;
            ++kept[static_cast<std::size_t>(i / factor)];
        }
}

} // namespace

int reductionFactor(long long width, long long height, const PictureLimits& limits) {
    if (limits.needWidth <= 0 || limits.needHeight <= 0 || width <= 0 || height <= 0)
        return 1;
    const long long f = std::min(width / limits.needWidth, height / limits.needHeight);
    return static_cast<int>(std::clamp(f, 1LL, static_cast<long long>(kMaxPictureSide)));
}

PictureReducer::PictureReducer(int width, int height, int factor)
    : width_(width), height_(height), factor_(std::max(1, factor)),
      outWidth_((width + factor_ - 1) / factor_), outHeight_((height + factor_ - 1) / factor_) {
    keptAlong(width, factor_, colOut_, colKept_);
    keptAlong(height, factor_, rowOut_, rowKept_);
    if (factor_ == 1) {
        direct_.width = width;
        direct_.height = height;
        direct_.rgba.assign(static_cast<std::size_t>(width) * height * 4, 0);
    } else {
        sums_.assign(static_cast<std::size_t>(outWidth_) * outHeight_ * 4, 0.0f);
    }
}

void PictureReducer::add(int ox, int oy, const std::uint8_t* p, float times) {
    float* s = &sums_[(static_cast<std::size_t>(oy) * outWidth_ + ox) * 4];
    const float a = p[3] * (1.0f / 255.0f) * times;
    s[0] += linearOf(p[0]) * a;
    s[1] += linearOf(p[1]) * a;
    s[2] += linearOf(p[2]) * a;
    s[3] += a;
}

void PictureReducer::put(int y, int x0, int step, const std::uint8_t* rgba, int count) {
    if (y < 0 || y >= height_)
        return;
    const int oy = rowOut_[static_cast<std::size_t>(y)];
    if (oy < 0)
        return;
    for (int i = 0, x = x0; i < count && x < width_; ++i, x += step) {
        if (x < 0)
            continue;
        const std::uint8_t* p = rgba + static_cast<std::size_t>(i) * 4;
        if (factor_ == 1) {
            std::copy_n(p, 4, direct_.rgba.data() + direct_.at(x, y));
            continue;
        }
        if (const int ox = colOut_[static_cast<std::size_t>(x)]; ox >= 0 && p[3] != 0)
            add(ox, oy, p, 1.0f);
    }
}

void PictureReducer::putRun(int y, int x, long long count, const std::uint8_t rgba[4]) {
    if (y < 0 || y >= height_ || rowOut_[static_cast<std::size_t>(y)] < 0)
        return;
    const long long from = std::max<long long>(x, 0);
    const long long to = std::min<long long>(static_cast<long long>(x) + count, width_);
    if (from >= to)
        return;
    const int oy = rowOut_[static_cast<std::size_t>(y)];
    if (factor_ == 1) {
        for (long long i = from; i < to; ++i)
            std::copy_n(rgba, 4, direct_.rgba.data() + direct_.at(static_cast<int>(i), y));
        return;
    }
    if (rgba[3] == 0)
        return;
    // Block by block: the kept pixels of the run in each block, added at once.
    for (long long i = from; i < to;) {
        const int ox = static_cast<int>(i / factor_);
        const long long blockEnd = std::min<long long>((ox + 1LL) * factor_, to);
        int kept = 0;
        for (long long k = i; k < blockEnd; ++k)
            kept += colOut_[static_cast<std::size_t>(k)] >= 0 ? 1 : 0;
        if (kept > 0)
            add(ox, oy, rgba, static_cast<float>(kept));
        i = blockEnd;
    }
}

Picture PictureReducer::finish() {
    Picture out;
    if (factor_ == 1) {
        out = std::move(direct_);
    } else {
        out.width = outWidth_;
        out.height = outHeight_;
        out.rgba.assign(static_cast<std::size_t>(outWidth_) * outHeight_ * 4, 0);
        for (int oy = 0; oy < outHeight_; ++oy)
            for (int ox = 0; ox < outWidth_; ++ox) {
                const float* s = &sums_[(static_cast<std::size_t>(oy) * outWidth_ + ox) * 4];
                const float n = static_cast<float>(colKept_[static_cast<std::size_t>(ox)]) *
                                rowKept_[static_cast<std::size_t>(oy)];
                std::uint8_t* o = out.rgba.data() + out.at(ox, oy);
                if (s[3] <= 1e-6f)
                    continue; // nothing opaque: transparent
                for (int k = 0; k < 3; ++k)
                    o[k] = srgbOf(s[k] / s[3]);
                o[3] =
                    static_cast<std::uint8_t>(std::clamp(std::lround(s[3] / n * 255.0f), 0L, 255L));
            }
        sums_ = {};
    }
    out.sourceWidth = width_;
    out.sourceHeight = height_;
    return out;
}

} // namespace gw
