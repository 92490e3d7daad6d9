/*
 * Reduces a picture to a palette of limited size in two passes over its pixels. The first counts
 * how often each colour occurs, and the sorted counts are cut into boxes whose weighted means
 * become the palette. The second gives each pixel the nearest of those means, remembering the
 * answer per colour so that the search runs once for each distinct one. A transparent colour is
 * kept out of both the counting and the search and owns entry 0. Sorting with full tie-breaks
 * makes the result repeatable.
 */
#include "palette_quantiser.h"

#include "platform/failure.h"

#include <algorithm>
#include <array>
#include <limits>

namespace gw::sample {
namespace {

// One distinct colour and its number of pixels. The components sit in an array so that the cutting
// can select a channel by number and compare whole colours in r, g, b order.
struct ColourCount {
    std::array<int, 3> c;
    std::uint32_t count;
};

std::uint32_t keyOf(Rgb c) {
    return (std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | c.b;
}

// Colour key to a number, by open addressing: much quicker than a node map over every pixel.
class ColourTable {
  public:
    // Finds or inserts a key; a new one starts with value 0 and sets fresh. The returned reference
    // holds only until the next call, which may grow the table. Growth keeps at least half the
    // slots empty: with 2048 keys in 4096 slots, the next call doubles the table first.
    std::uint32_t& at(std::uint32_t key, bool& fresh) {
        if ((count_ + 1) * 2 > keys_.size())
            grow();
        std::size_t i = slotOf(key);
        fresh = keys_[i] == Empty;
        if (fresh) {
            keys_[i] = key;
            ++count_;
        }
        return values_[i];
    }
    std::size_t size() const { return count_; }
    template <class F> void forEach(F f) const {
        for (std::size_t i = 0; i < keys_.size(); ++i)
            if (keys_[i] != Empty)
                f(keys_[i], values_[i]);
    }

  private:
    static constexpr std::uint32_t Empty = 0xffffffffu; // keys have 24 bits
    // The mask works as a remainder only because the table size is a power of two. The
    // multiplication wraps at 32 bits and scatters similar colours. Probing ends because grow
    // always leaves an empty slot.
    std::size_t slotOf(std::uint32_t key) const {
        std::size_t mask = keys_.size() - 1;
        std::size_t i = (key * 2654435761u) & mask;
        while (keys_[i] != Empty && keys_[i] != key)
            i = (i + 1) & mask;
        return i;
    }
    void grow() {
        std::vector<std::uint32_t> oldKeys = std::move(keys_);
        std::vector<std::uint32_t> oldValues = std::move(values_);
        keys_.assign(oldKeys.empty() ? 4096 : oldKeys.size() * 2, Empty);
        values_.assign(keys_.size(), 0);
        // Each key has to be placed anew, since its slot depends on the mask and the mask has
        // changed.
        for (std::size_t i = 0; i < oldKeys.size(); ++i)
            if (oldKeys[i] != Empty) {
                std::size_t j = slotOf(oldKeys[i]);
                keys_[j] = oldKeys[i];
                values_[j] = oldValues[i];
            }
    }
    std::vector<std::uint32_t> keys_;
    std::vector<std::uint32_t> values_;
    std::size_t count_ = 0;
};

// A half-open range of the shared colour list, with its widest channel and that channel's spread
// as measure leaves them.
struct Box {
    std::size_t begin;
    std::size_t end;
    int axis = 0;
    int range = 0;
};

void measure(const std::vector<ColourCount>& colours, Box& box) {
    std::array<int, 3> lo{255, 255, 255};
    std::array<int, 3> hi{0, 0, 0};
    for (std::size_t i = box.begin; i < box.end; ++i)
        for (int a = 0; a < 3; ++a) {
            lo[a] = std::min(lo[a], colours[i].c[a]);
            hi[a] = std::max(hi[a], colours[i].c[a]);
        }
    // Starting at -1 lets the first channel win even when the box holds one colour and every
    // spread is 0. Spreads of 10, 40 and 0 choose axis 1 with range 40; on a tie the earlier
    // channel stays.
    box.range = -1;
    for (int a = 0; a < 3; ++a)
        if (hi[a] - lo[a] > box.range) {
            box.range = hi[a] - lo[a];
            box.axis = a;
        }
}

Rgb meanOf(const std::vector<ColourCount>& colours, const Box& box) {
    std::array<std::uint64_t, 3> sum{};
    std::uint64_t n = 0;
    for (std::size_t i = box.begin; i < box.end; ++i) {
        for (int a = 0; a < 3; ++a)
            sum[a] += std::uint64_t(colours[i].c[a]) * colours[i].count;
        n += colours[i].count;
    }
    // Adding half the divisor rounds to the nearest value: three pixels of 10 and one of 20 give
    // (50 + 2) / 4 = 13. Boxes are never empty and counts are at least 1, so n is not zero.
    auto avg = [&](int a) { return static_cast<std::uint8_t>((sum[a] + n / 2) / n); };
    return {avg(0), avg(1), avg(2)};
}

// Reorders colours in place, but only inside the box being split, so the ranges of the other boxes
// stay valid. Returns fewer entries than wanted when the colours run out, and none for an empty
// list.
std::vector<Rgb> medianCut(std::vector<ColourCount>& colours, int boxesWanted) {
    std::vector<Box> boxes;
    if (colours.empty() || boxesWanted < 1)
        return {};
    boxes.push_back({0, colours.size()});
    measure(colours, boxes[0]);
    while (static_cast<int>(boxes.size()) < boxesWanted) {
        // Split the box whose colours spread widest; the first such box on a tie.
        std::size_t pick = boxes.size();
        for (std::size_t i = 0; i < boxes.size(); ++i)
            if (boxes[i].range > 0 && (pick == boxes.size() || boxes[i].range > boxes[pick].range))
                pick = i;
        if (pick == boxes.size())
            break; // every box holds one colour
        Box& box = boxes[pick];
        int axis = box.axis;
        std::sort(colours.begin() + box.begin, colours.begin() + box.end,
                  [axis](const ColourCount& x, const ColourCount& y) {
                      if (x.c[axis] != y.c[axis])
                          return x.c[axis] < y.c[axis];
                      // Colours in the list are distinct, so comparing all channels leaves no ties
                      // and the order does not depend on how std::sort treats equals.
                      return x.c < y.c;
                  });
        std::uint64_t total = 0;
        for (std::size_t i = box.begin; i < box.end; ++i)
            total += colours[i].count;
        std::uint64_t running = 0;
        std::size_t cut = box.begin + 1;
        // Cuts where half the pixels are reached: counts 5, 1, 1, 1 total 8, and 2 * 5 >= 8 cuts
        // after the first colour. Stopping before the last colour leaves the upper box at least
        // one.
        for (std::size_t i = box.begin; i < box.end - 1; ++i) {
            running += colours[i].count;
            cut = i + 1;
            if (2 * running >= total)
                break;
        }
        Box upper{cut, box.end};
        // The upper box must take the old end before this line shortens the lower one. Since box
        // refers into boxes, it must not be used after the push_back below, which may move the
        // elements.
        box.end = cut;
        measure(colours, box);
        measure(colours, upper);
        boxes.push_back(upper);
    }
    std::vector<Rgb> palette;
    for (const Box& box : boxes)
        palette.push_back(meanOf(colours, box));
    return palette;
}

// Squared distance is enough for comparing and needs no root; its maximum, 3 * 255 * 255 = 195075,
// fits an int.
int distance(Rgb a, Rgb b) {
    int dr = int(a.r) - b.r, dg = int(a.g) - b.g, db = int(a.b) - b.b;
    return dr * dr + dg * dg + db * db;
}

} // namespace

BmpImage quantise(const BmpImage& source, int maxColours, std::optional<Rgb> transparent) {
    if (maxColours < 2 || maxColours > 256)
        throw Failure(err::InvalidArgument, "the colour limit lies between 2 and 256");
    const int w = source.width(), h = source.height();

    ColourTable histogram;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            Rgb c = source.colour(x, y);
            if (transparent && c == *transparent)
                continue;
            bool fresh = false;
            ++histogram.at(keyOf(c), fresh);
        }
    std::vector<ColourCount> colours;
    colours.reserve(histogram.size());
    histogram.forEach([&](std::uint32_t key, std::uint32_t count) {
        colours.push_back({{int(key >> 16), int((key >> 8) & 0xff), int(key & 0xff)}, count});
    });
    // The table yields colours in hash order; sorting makes the list independent of the table's
    // layout.
    std::sort(colours.begin(), colours.end(),
              [](const ColourCount& x, const ColourCount& y) { return x.c < y.c; });

    // Shifts the computed colours past the reserved entry. With a limit of 2 and a transparent
    // colour, one entry remains for all other pixels.
    const int first = transparent ? 1 : 0;
    std::vector<Rgb> chosen = medianCut(colours, maxColours - first);

    BmpImage out(w, h, 8);
    if (transparent)
        out.palette()[0] = *transparent;
    for (std::size_t i = 0; i < chosen.size(); ++i)
        out.palette()[first + i] = chosen[i];

    ColourTable nearest;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            Rgb c = source.colour(x, y);
            if (transparent && c == *transparent) {
                out.setIndex(x, y, 0);
                continue;
            }
            bool fresh = false;
            std::uint32_t& index = nearest.at(keyOf(c), fresh);
            // A fresh entry is always filled here: this pixel's colour was counted above, so
            // chosen holds at least one colour. The strict comparison keeps the lowest index on a
            // tie. Even if a mean equals the transparent colour, its index is 1 or more.
            if (fresh) {
                int best = std::numeric_limits<int>::max();
                for (std::size_t i = 0; i < chosen.size(); ++i) {
                    int d = distance(c, chosen[i]);
                    if (d < best) {
                        best = d;
                        index = static_cast<std::uint32_t>(first + i);
                    }
                }
            }
            out.setIndex(x, y, static_cast<std::uint8_t>(index));
        }
    return out;
}

} // namespace gw::sample

namespace gw::sample {

// An 8-bit picture comes back as a copy with its palette order and indexes untouched, even if
// entries repeat.
BmpImage toEightBit(const BmpImage& source) {
    if (source.bitsPerPixel() == 8)
        return source;
    return quantise(source, 256, std::nullopt);
}

} // namespace gw::sample
