/*
 * Builds lcms2 transforms from one kind of sample to 8-bit RGB in sRGB and runs them over runs of
 * pixels. The three factories differ only in where the source profile comes from: embedded bytes,
 * a gamma with chromaticities, or sRGB itself. Each hands that profile to transformFrom and gives
 * nullopt if a step fails, so an existing object has a transform to run. toSrgb then converts
 * colour through lcms2 and carries alpha across by hand, since the transform's output has three
 * channels.
 */
#include "pictures/colour_profile.h"

#include <lcms2.h>

namespace gw {
namespace {

// lcms2 reports a damaged profile on standard error by default; here it only means that
// the picture's colours are taken as sRGB.
void quiet(cmsContext, cmsUInt32Number, const char*) {}

void silenceOnce() {
    // The static's initialiser runs once, even with several threads, so later calls cost only a
    // check. The handler belongs to lcms2's default context, which the calls here use.
    static const bool done = [] {
        cmsSetLogErrorHandler(quiet);
        return true;
    }();
    (void)done;
}

struct ProfileCloser {
    void operator()(void* p) const noexcept { cmsCloseProfile(p); }
};
using Profile = std::unique_ptr<void, ProfileCloser>;

// The format fixes how many channels and bytes lcms2 steps over per pixel, so it must match the
// buffer later given to toSrgb. In the alpha kinds, alpha counts as an extra channel that takes no
// part in the colour conversion.
cmsUInt32Number formatOf(Samples s) {
    switch (s) {
    case Samples::Rgba8:
        return TYPE_RGBA_8;
    case Samples::Rgba16:
        return TYPE_RGBA_16;
    case Samples::GreyAlpha8:
        return TYPE_GRAYA_8;
    case Samples::GreyAlpha16:
        return TYPE_GRAYA_16;
    case Samples::Rgb8:
        return TYPE_RGB_8;
    case Samples::Grey8:
        return TYPE_GRAY_8;
    case Samples::Cmyk8:
        return TYPE_CMYK_8;
    case Samples::InvertedCmyk8:
        return TYPE_CMYK_8_REV;
    }
    return TYPE_RGB_8;
}

ProfileSpace spaceOf(Samples s) {
    switch (s) {
    case Samples::GreyAlpha8:
    case Samples::GreyAlpha16:
    case Samples::Grey8:
        return ProfileSpace::Grey;
    case Samples::Cmyk8:
    case Samples::InvertedCmyk8:
        return ProfileSpace::Cmyk;
    default:
        return ProfileSpace::Rgb;
    }
}

ProfileSpace spaceOfProfile(cmsHPROFILE p) {
    switch (cmsGetColorSpace(p)) {
    case cmsSigRgbData:
        return ProfileSpace::Rgb;
    case cmsSigGrayData:
        return ProfileSpace::Grey;
    case cmsSigCmykData:
        return ProfileSpace::Cmyk;
    default:
        return ProfileSpace::Other;
    }
}

Profile open(std::span<const std::byte> icc) {
    silenceOnce();
    if (icc.empty())
        return nullptr;
    return Profile(cmsOpenProfileFromMem(icc.data(), static_cast<cmsUInt32Number>(icc.size())));
}

// Both profiles may be closed once the transform exists, so the callers let theirs go on return.
// Without the one-pixel cache, running the transform does not change it, which matters because
// copies of a ColourTransform share it.
std::shared_ptr<void> transformFrom(cmsHPROFILE from, Samples in) {
    Profile srgb(cmsCreate_sRGBProfile());
    if (!srgb)
        return nullptr;
    cmsHTRANSFORM t = cmsCreateTransform(from, formatOf(in), srgb.get(), TYPE_RGB_8,
                                         INTENT_PERCEPTUAL, cmsFLAGS_NOCACHE);
    if (!t)
        return nullptr;
    return std::shared_ptr<void>(t, [](void* p) { cmsDeleteTransform(p); });
}

} // namespace

ProfileSpace profileSpace(std::span<const std::byte> icc) {
    const Profile p = open(icc);
    return p ? spaceOfProfile(p.get()) : ProfileSpace::Other;
}

ColourTransform::ColourTransform(std::shared_ptr<void> transform, Samples in)
    : transform_(std::move(transform)), in_(in) {}

std::optional<ColourTransform> ColourTransform::fromProfile(std::span<const std::byte> icc,
                                                            Samples in) {
    const Profile p = open(icc);
    // The profile's channels must agree with the sample layout: an RGB profile offered for Grey8
    // gives nullopt here, before any transform is tried.
    if (!p || spaceOfProfile(p.get()) != spaceOf(in))
        return std::nullopt;
    auto t = transformFrom(p.get(), in);
    if (!t)
        return std::nullopt;
    return ColourTransform(std::move(t), in);
}

std::optional<ColourTransform> ColourTransform::fromGamma(double gamma, const Chromaticities& c,
                                                          Samples in) {
    silenceOnce();
    // Written as a negated range so that NaN fails too; 0.05 and 20 themselves are refused.
    if (!(gamma > 0.05 && gamma < 20))
        return std::nullopt;
    std::unique_ptr<cmsToneCurve, void (*)(cmsToneCurve*)> curve(cmsBuildGamma(nullptr, gamma),
                                                                 cmsFreeToneCurve);
    if (!curve)
        return std::nullopt;
    const cmsCIExyY white{c.whiteX, c.whiteY, 1.0};
    Profile p;
    if (spaceOf(in) == ProfileSpace::Grey) {
        p.reset(cmsCreateGrayProfile(&white, curve.get()));
    } else if (spaceOf(in) == ProfileSpace::Rgb) {
        const cmsCIExyYTRIPLE primaries{
            {c.redX, c.redY, 1.0}, {c.greenX, c.greenY, 1.0}, {c.blueX, c.blueY, 1.0}};
        cmsToneCurve* curves[3] = {curve.get(), curve.get(), curve.get()};
        p.reset(cmsCreateRGBProfile(&white, &primaries, curves));
    }
    // Still empty for CMYK samples, which neither branch above handles, or when lcms2 makes no
    // profile.
    if (!p)
        return std::nullopt;
    auto t = transformFrom(p.get(), in);
    if (!t)
        return std::nullopt;
    return ColourTransform(std::move(t), in);
}

std::optional<ColourTransform> ColourTransform::sameAsSrgb(Samples in) {
    silenceOnce();
    Profile p;
    if (spaceOf(in) == ProfileSpace::Grey) {
        // sRGB's curve: a power of 2.4 with a straight start.
        const double params[5] = {2.4, 1 / 1.055, 0.055 / 1.055, 1 / 12.92, 0.04045};
        // Type 4 computes (a*x + b)^g from x = d upwards and c*x below, with params in the order
        // g, a, b, c, d. For example, 0.5 decodes to about 0.214.
        std::unique_ptr<cmsToneCurve, void (*)(cmsToneCurve*)> curve(
            cmsBuildParametricToneCurve(nullptr, 4, params), cmsFreeToneCurve);
        const cmsCIExyY white{0.3127, 0.3290, 1.0};
        if (curve)
            p.reset(cmsCreateGrayProfile(&white, curve.get()));
    } else if (spaceOf(in) == ProfileSpace::Rgb) {
        p.reset(cmsCreate_sRGBProfile());
    }
    if (!p)
        return std::nullopt;
    auto t = transformFrom(p.get(), in);
    if (!t)
        return std::nullopt;
    return ColourTransform(std::move(t), in);
}

void ColourTransform::toSrgb(const void* in, std::uint8_t* out, int count) {
    // A member, so its storage is reused from call to call; one object must therefore not run on
    // two threads at once.
    rgb_.resize(static_cast<std::size_t>(count) * 3);
    cmsDoTransform(transform_.get(), in, rgb_.data(), static_cast<cmsUInt32Number>(count));
    const auto* b8 = static_cast<const std::uint8_t*>(in);
    const auto* b16 = static_cast<const std::uint16_t*>(in);
    for (int i = 0; i < count; ++i) {
        const std::size_t n = static_cast<std::size_t>(i);
        std::uint8_t a = 255;
        switch (in_) {
        case Samples::Rgba8:
            a = b8[n * 4 + 3];
            break;
        case Samples::GreyAlpha8:
            a = b8[n * 2 + 1];
            break;
        case Samples::Rgba16:
            // Scales 0..65535 to 0..255, rounding to nearest: 32768 gives 8388607 / 65535 = 128,
            // and 65535 gives 255. The largest product still fits in 32 bits.
            a = static_cast<std::uint8_t>((b16[n * 4 + 3] * 255u + 32767u) / 65535u);
            break;
        case Samples::GreyAlpha16:
            a = static_cast<std::uint8_t>((b16[n * 2 + 1] * 255u + 32767u) / 65535u);
            break;
        default:
            break;
        }
        out[n * 4] = rgb_[n * 3];
        out[n * 4 + 1] = rgb_[n * 3 + 1];
        out[n * 4 + 2] = rgb_[n * 3 + 2];
        out[n * 4 + 3] = a;
    }
}

} // namespace gw
