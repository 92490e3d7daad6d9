/*
 * Stores the fit and dither choices as words under two settings keys, reads them back, and merges
 * them with a palette choice into the options for one conversion.
 */
#include "ui/conversion_choices.h"

#include <QSettings>

namespace gw::ui {

namespace {

const char* const kFitKey = "pictures/fit";
const char* const kDitherKey = "pictures/dither";

} // namespace

ConversionChoices readConversionChoices(const QSettings* settings) {
    ConversionChoices c;
    if (settings == nullptr) {
        return c;
    }
    const QString fit = settings->value(kFitKey).toString();
    // Only the word that departs from the default is tested, so a missing key, "keep" or an
    // unknown word all leave Keep standing.
    if (fit == "stretch") {
        c.fit = gw::Fit::Stretch;
    }
    const QString dither = settings->value(kDitherKey).toString();
    if (dither == "off") {
        c.dither = false;
    }
    return c;
}

void keepConversionChoices(QSettings* settings, const ConversionChoices& c) {
    if (settings == nullptr) {
        return;
    }
    settings->setValue(kFitKey, c.fit == gw::Fit::Stretch ? "stretch" : "keep");
    settings->setValue(kDitherKey, c.dither ? "on" : "off");
    settings->sync();
}

gw::ConversionOptions conversionOptions(const PaletteChoice& palette,
                                        const ConversionChoices& choices) {
    // The palette's gameConverter flag has no place in these options and has to travel separately.
    gw::ConversionOptions o;
    o.transparent = palette.transparent;
    o.depth = palette.depth;
    o.fit = choices.fit;
    o.dither = choices.dither;
    return o;
}

} // namespace gw::ui
