#pragma once
// The twelve car texture slots of the game's car archive, in list order. Only a row's index
// finds its picture file; the text is what the list and the INSERT button show.

#include <array>
#include <string>
#include <string_view>

namespace gw {

class TeamTable {
  public:
    static constexpr int kRows = 12;

    /// The list text of row `index` ("WHEEL" for 0 up to "TYRELL" for 11).
    /// Throws Failure err::InvalidArgument when `index` is not 0 to 11.
    static std::string_view text(int index);

    /// All twelve list texts in row order, for filling the list.
    static const std::array<std::string_view, kRows>& texts() noexcept;
};

/// The car picture file of row `index`: "car" + two digits + ".bmp" (car00.bmp to car11.bmp),
/// without a directory. Throws Failure err::InvalidArgument when `index` is not 0 to 11.
std::string carFileName(int index);

/// The full game-form path of a car picture: CarDir (which ends in a backslash) followed
/// directly by the file name. Never fails.
std::string carPicturePath(const std::string& carDir, const std::string& carFile);

} // namespace gw
