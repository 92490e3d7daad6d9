#pragma once
// Colours of a file brought to sRGB as a colour-managed viewer shows them, through lcms2: from
// an embedded ICC profile (a JPEG's APP2, a PNG's iCCP), or from a PNG's gamma and
// chromaticities. A picture without any of them is taken as sRGB and needs none of this.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace gw {

/// How the decoded samples lie in memory, native byte order.
enum class Samples {
    Rgba8,
    Rgba16,
    GreyAlpha8,
    GreyAlpha16,
    Rgb8,
    Grey8,
    Cmyk8,
    InvertedCmyk8, ///< Adobe's CMYK JPEGs: 0 is full ink
};

/// The colour space an ICC profile describes.
enum class ProfileSpace { Rgb, Grey, Cmyk, Other };

/// The profile's colour space; Other when the bytes are no profile lcms2 can read.
ProfileSpace profileSpace(std::span<const std::byte> icc);

/// Chromaticities of a PNG's cHRM: x and y of the white point and the three primaries.
struct Chromaticities {
    double whiteX = 0.3127, whiteY = 0.3290;
    double redX = 0.64, redY = 0.33;
    double greenX = 0.30, greenY = 0.60;
    double blueX = 0.15, blueY = 0.06;
};

class ColourTransform {
  public:
    /// From an embedded profile; none when lcms2 cannot read it or it does not describe
    /// samples of that kind (the colours are then taken as sRGB).
    static std::optional<ColourTransform> fromProfile(std::span<const std::byte> icc, Samples in);

    /// From a PNG's gamma (the exponent that decodes its samples to light, 2.2 for most) and
    /// chromaticities (sRGB's when none). None when lcms2 refuses them (a gamma of 0, primaries
    /// that make no colour space).
    static std::optional<ColourTransform>
    fromGamma(double decodingGamma, const Chromaticities& chromaticities, Samples in);

    /// The samples taken as sRGB (grey ones with sRGB's curve), only brought to 8-bit RGBA.
    static std::optional<ColourTransform> sameAsSrgb(Samples in);

    /// `count` pixels of the input kind into 8-bit sRGB with straight alpha (255 when the
    /// input has none). Never throws once made.
    void toSrgb(const void* in, std::uint8_t* rgbaOut, int count);

  private:
    ColourTransform(std::shared_ptr<void> transform, Samples in);

    std::shared_ptr<void> transform_;
    Samples in_;
    std::vector<std::uint8_t> rgb_; ///< the transform's output before alpha is added
};

} // namespace gw
