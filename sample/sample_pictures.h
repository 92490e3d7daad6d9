#pragma once
// The generated pictures of the sample installation: car liveries with the slot number
// drawn big, asphalt track strips with kerbs and a centre line, and sky strips with a
// gradient and clouds. All 8 bits with a 256-entry palette, and the same on every run.

#include "bmp_image.h"

#include <string>

namespace gw::sample {

inline constexpr int CarSlots = 12;
inline constexpr int Circuits = 16;
inline constexpr int CarSide = 256;
inline constexpr int TrackWidth = 256;
inline constexpr int TrackHeight = 2048;
inline constexpr int SkyWidth = 64;
inline constexpr int SkyHeight = 1024;

/// Circuits 4 and 13 come without a sky picture, so the editor's N/A state can be seen.
bool circuitHasSky(int circuit);

/// "car" + two-digit slot + ".bmp"; "track"/"skylin" + two-digit circuit + ".bmp".
std::string carFileName(int slot);
std::string trackFileName(int circuit);
std::string skyFileName(int circuit);

/// Slot 0..11: 256 x 256, the slot number in a white roundel on the team's colours.
BmpImage carLivery(int slot);
/// Circuit 1..16: 256 x 2048 asphalt with kerbs, grass, a dashed centre line and the number.
BmpImage trackStrip(int circuit);
/// Circuit 1..16: 64 x 1024, sky fading to the horizon, clouds, hills at the bottom.
BmpImage skyStrip(int circuit);

} // namespace gw::sample
