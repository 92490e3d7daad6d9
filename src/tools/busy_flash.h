#pragma once
// The busy indication of a pressed button while a tool works: a random colour of the
// standard 16-colour PC palette, repainted at once.

#include <array>
#include <cstdint>
#include <functional>

namespace gw {

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

/// The standard 16-colour palette, index 0 (black) to 15 (white).
extern const std::array<Rgb, 16> kPcPalette;

/// A number in [0, 1).
using RandomSource = std::function<double()>;

/// A RandomSource over a seeded standard generator.
RandomSource defaultRandomSource();

/// The palette index of a random number in [0, 1): the number times 15, rounded to nearest.
int busyFlashIndex(double random01);

/// A button whose background colour can be read and set (and is repainted at once).
class BusyButton {
  public:
    virtual ~BusyButton() = default;
    virtual Rgb background() const = 0;
    virtual void setBackground(Rgb colour) = 0;
};

/// Sets the button to the palette colour of the next random number.
void busyFlash(BusyButton& button, const RandomSource& random);

} // namespace gw
