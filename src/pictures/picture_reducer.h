#pragma once
// A picture read smaller than its file holds, as its pixels arrive: each block of factor x
// factor pixels becomes one, their average in linear light with premultiplied alpha (as the
// scaler averages). When the factor is large, a grid of at most four by four pixels of each
// block stands for it, so that the cost follows what is kept and not what the file claims.
// The pixels may come in any order: bottom row first, a run-length stream, interlace passes.

#include "pictures/picture.h"

#include <cstdint>
#include <vector>

namespace gw {

/// The largest whole factor by which a picture of width x height can be read smaller and keep
/// both sides at least the size `limits` needs; 1 when they need none. Never throws.
int reductionFactor(long long width, long long height, const PictureLimits& limits);

class PictureReducer {
  public:
    /// A source of width x height (both at least 1) read at 1 / factor of its size, rounded
    /// up; factor 1 keeps every pixel as it is. Throws std::bad_alloc when the picture does
    /// not fit in memory.
    PictureReducer(int width, int height, int factor);

    /// False when no pixel of source row y is kept, so that the caller may skip its work.
    bool takesRow(int y) const { return rowOut_[static_cast<std::size_t>(y)] >= 0; }

    /// `count` pixels of source row y at x0, x0 + step, ... (8-bit straight RGBA each).
    void put(int y, int x0, int step, const std::uint8_t* rgba, int count);

    /// `count` pixels of one colour along source row y from x; the part outside is dropped.
    void putRun(int y, int x, long long count, const std::uint8_t rgba[4]);

    /// The reduced picture (pixels never put are transparent); the reducer is spent after it.
    Picture finish();

  private:
    void add(int ox, int oy, const std::uint8_t* p, float times);

    int width_, height_, factor_;
    int outWidth_, outHeight_;
    std::vector<int> colOut_; ///< per source column: its reduced column, -1 when not kept
    std::vector<int> rowOut_; ///< per source row: its reduced row, -1 when not kept
    std::vector<std::uint8_t> colKept_, rowKept_; ///< pixels kept per reduced column and row
    std::vector<float> sums_;                     ///< factor > 1: r, g, b, a per reduced pixel
    Picture direct_;                              ///< factor 1
};

} // namespace gw
