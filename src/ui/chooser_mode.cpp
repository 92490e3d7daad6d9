#include "ui/chooser_mode.h"

namespace gw::ui {

namespace {
using enum ChooserMode;
using Q = ChooserQuestion;
} // namespace

const std::array<ChooserModeLine, 8> kChooserModes{{
    {OpenPicture, "&OPEN", "*.BMP;*.PNG;*.JPG;*.JPEG", Q::ConvertPicture},
    {SavePicture, "&SAVE", "*.BMP", Q::ReplaceFile},
    {OpenCarSet, "&OPEN CARSET", "*.cst", Q::None},
    {SaveCarSet, "&SAVE CARSET", "*.cst", Q::ReplaceFile},
    {OpenSound, "&OPEN SOUND", "*.wav", Q::UsableWave},
    {SavePalette, "&SAVE PALETTE", "*.gpl;*.act;*.pal", Q::ReplaceFile},
    {SaveTemplate, "&SAVE TEMPLATE", "*.png", Q::ReplaceFile},
    {WatchPicture, "&WATCH", "*.BMP;*.PNG;*.JPG;*.JPEG", Q::None},
}};

const ChooserModeLine& chooserMode(ChooserMode mode) {
    // The table is in the order of the enumeration; a test holds it to that.
    return kChooserModes.at(static_cast<std::size_t>(mode));
}

QString openCaption(ChooserMode mode) {
    return QString::fromUtf8(chooserMode(mode).openCaption);
}

QString filePattern(ChooserMode mode) {
    return QString::fromUtf8(chooserMode(mode).pattern);
}

} // namespace gw::ui
