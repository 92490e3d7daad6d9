#pragma once
// What the picture commands share: a picture slot named on the command line (--slot car ROW,
// track N or sky N), the transparent colour (--transparent R,G,B), and where the slot's
// picture lies in the game.

#include "app/gridwerk_cli.h"
#include "pictures/picture.h"

#include <string>
#include <vector>

namespace gw::cli {

struct SlotChoice {
    std::string kind; ///< "car", "track" or "sky"
    int number = 0;   ///< the car row, or the circuit number
    std::string text() const { return kind + " " + std::to_string(number); }
};

/// The slot of --slot's two words. Throws CLI::ValidationError naming --slot for another
/// kind or a number outside the kind's rows.
SlotChoice slotFrom(const std::vector<std::string>& words);

/// The colour of --transparent's "R,G,B". Throws CLI::ValidationError naming --transparent for
/// anything else.
Rgb8 colourFrom(const std::string& text);

/// The game-form path of the slot's picture. Throws what finding the game throws.
std::string slotPicturePath(Session& s, const SlotChoice& c);

} // namespace gw::cli
