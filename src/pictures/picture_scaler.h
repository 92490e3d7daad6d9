#pragma once
// Brings a picture to a slot's size. Shrinking averages the area each new pixel covers;
// enlarging interpolates bilinearly. Both work in linear light with premultiplied alpha: an
// average of sRGB numbers darkens fine detail (a black and white checker would turn 22 %
// grey instead of 50 %), and unpremultiplied colours would bleed the hidden colour of
// transparent pixels into their neighbours.

#include "pictures/picture.h"

namespace gw {

enum class Fit {
    Keep,    ///< keep the aspect ratio, centred; the free area is transparent
    Stretch, ///< fill the whole size
};

/// The picture scaled to width x height. A picture already of that size comes back as it is.
/// Throws Failure err::InvalidArgument for a size of no pixels.
Picture scalePicture(const Picture& source, int width, int height, Fit fit);

/// An sRGB sample as linear light, 0 to 1.
float linearOf(std::uint8_t srgb);
/// Linear light (clamped to 0 to 1) as the nearest sRGB sample.
std::uint8_t srgbOf(float linear);

} // namespace gw
