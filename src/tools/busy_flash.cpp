/*
 * Picks a random palette colour for a button: busyFlash draws a number from the RandomSource,
 * busyFlashIndex turns it into an index, and the button is given that entry of kPcPalette.
 */
#include "tools/busy_flash.h"

#include <cmath>
#include <memory>
#include <random>

namespace gw {

const std::array<Rgb, 16> kPcPalette = {{{0, 0, 0},
                                         {0, 0, 128},
                                         {0, 128, 0},
                                         {0, 128, 128},
                                         {128, 0, 0},
                                         {128, 0, 128},
                                         {128, 128, 0},
                                         {192, 192, 192},
                                         {128, 128, 128},
                                         {0, 0, 255},
                                         {0, 255, 0},
                                         {0, 255, 255},
                                         {255, 0, 0},
                                         {255, 0, 255},
                                         {255, 255, 0},
                                         {255, 255, 255}}};

RandomSource defaultRandomSource() {
    // std::function must be copyable, and through the shared pointer its copies advance one
    // generator instead of each repeating the same sequence.
    auto gen = std::make_shared<std::mt19937>(std::random_device{}());
    return [gen] { return std::uniform_real_distribution<double>(0.0, 1.0)(*gen); };
}

// Rounding gives 0 and 15 half the share of the other indexes: 0 needs a number below 1/30, while
// 0.5 gives 7.5 and so 8.
int busyFlashIndex(double random01) {
    // Written as a negation so that NaN, for which every comparison is false, also becomes 0.
    if (!(random01 >= 0.0))
        random01 = 0.0;
    // Keeps the index inside the 16 entries: 2.0 would otherwise give 30.
    if (random01 >= 1.0)
        random01 = std::nextafter(1.0, 0.0);
    return static_cast<int>(std::lround(random01 * 15.0));
}

void busyFlash(BusyButton& button, const RandomSource& random) {
    button.setBackground(kPcPalette[static_cast<std::size_t>(busyFlashIndex(random()))]);
}

} // namespace gw
