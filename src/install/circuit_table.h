#pragma once
// The sixteen circuits of the tracks list, in list order. The circuit number is the row plus
// one; a circuit's track and sky pictures are named after that number.

#include <array>
#include <string>
#include <string_view>

namespace gw {

class CircuitTable {
  public:
    static constexpr int kRows = 16;

    /// The list text of row `row` ("01 - MELBOURNE" for 0 up to "16 - SUZUKA" for 15).
    /// Throws Failure err::InvalidArgument when `row` is not 0 to 15.
    static std::string_view text(int row);

    /// All sixteen list texts in row order, for filling the list.
    static const std::array<std::string_view, kRows>& texts() noexcept;

    /// The circuit number of row `row`: row + 1. Throws Failure err::InvalidArgument when `row` is
    /// not 0 to 15.
    static int circuitNumber(int row);
};

/// "track" + the circuit number as two digits + ".bmp" (track01.bmp to track16.bmp).
/// Throws Failure err::InvalidArgument when `circuit` is not 1 to 16.
std::string trackFileName(int circuit);

/// "skylin" + the circuit number as two digits + ".bmp" (skylin01.bmp to skylin16.bmp).
/// Throws Failure err::InvalidArgument when `circuit` is not 1 to 16.
std::string skyFileName(int circuit);

/// The game-form path of a circuit picture: circuitsDir + "\" + file. Never fails.
std::string circuitPicturePath(const std::string& circuitsDir, const std::string& file);

} // namespace gw
