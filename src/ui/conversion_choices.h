#pragma once
// The choices of a picture conversion as the windows keep them: the transparent colour and
// the depth limit are the cars tab's Insert Options (for the run, as the game's converter
// gets them); keeping the aspect ratio or stretching, and dithering, are chosen in the
// chooser and remembered in the editor's settings from one run to the next.

#include "pictures/picture_conversion.h"

#include <functional>

class QSettings;

namespace gw::ui {

/// The transparent colour and depth limit of one opening of the chooser.
struct PaletteChoice {
    gw::Rgb8 transparent{255, 0, 255};
    int depth = 6;
    /// The cars tab's 24-bit option, for a car: a 24-bit bitmap of the car's size is put in as
    /// it is, for the game's converter at INSERT.
    bool gameConverter = false;
};

/// How a page other than the cars tab reads the Insert Options as they stand.
using PaletteAccess = std::function<PaletteChoice()>;

/// What the chooser remembers.
struct ConversionChoices {
    gw::Fit fit = gw::Fit::Keep;
    bool dither = true;
};

/// The remembered choices; the defaults where `settings` is null or holds none (or a value
/// this version does not know).
ConversionChoices readConversionChoices(const QSettings* settings);

/// Remembers the choices (nothing when `settings` is null).
void keepConversionChoices(QSettings* settings, const ConversionChoices& choices);

/// The two together, as the picture library takes them.
gw::ConversionOptions conversionOptions(const PaletteChoice& palette,
                                        const ConversionChoices& choices);

} // namespace gw::ui
