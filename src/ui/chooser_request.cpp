/*
 * Gives the OPEN button's caption for a chooser mode as literal, untranslated text, in which the
 * ampersand marks the letter that Qt underlines and uses as the button's keyboard shortcut.
 */
#include "ui/chooser_request.h"

namespace gw::ui {

QString openCaption(ChooserMode mode) {
    switch (mode) {
    case ChooserMode::OpenPicture:
        return "&OPEN";
    case ChooserMode::SavePicture:
        return "&SAVE";
    case ChooserMode::OpenCarSet:
        return "&OPEN CARSET";
    case ChooserMode::SaveCarSet:
        return "&SAVE CARSET";
    case ChooserMode::OpenSound:
        return "&OPEN SOUND";
    case ChooserMode::SavePalette:
        return "&SAVE PALETTE";
    case ChooserMode::SaveTemplate:
        return "&SAVE TEMPLATE";
    case ChooserMode::WatchPicture:
        return "&WATCH";
    }
    return {};
}

} // namespace gw::ui
