#pragma once
// The one process-wide state of the editor: the game's paths in the game's own form, the
// current selections, the shown picture files, the bank 0 sound table and the game's sound
// options. Texts start empty, numbers at 0; nothing persists between runs.

#include <array>
#include <cstdint>
#include <string>

namespace gw {

/// One row of the bank 0 sound table, each field with the width of its bank field.
struct SoundEntry {
    std::int32_t stored = 0;
    std::int32_t size = 0;
    std::uint8_t volume = 0;
    std::int16_t looped = 0;
    std::int32_t loopStart = 0;
    std::int32_t loopEnd = 0;
    std::int32_t sampleRate = 0;
    std::int16_t bits = 0;
    std::int16_t channels = 0;
    friend bool operator==(const SoundEntry&, const SoundEntry&) = default;
};

/// Which picture the chooser's picture modes open into or save: the car of the selected team,
/// the track or the sky of the selected circuit. None until a picture button sets it.
enum class ImageSlot : std::uint8_t { None = 0, Car = 1, Track = 2, Sky = 3 };

struct EditorState {
    std::string CarDir;
    std::string DataDir;
    std::string CircuitsDir;
    gw::ImageSlot ImageSlot = gw::ImageSlot::None;
    std::uint8_t TeamIndex = 0;
    std::uint8_t CircuitNumber = 0;
    std::string CarFile;
    std::string TrackFile;
    std::string SkyFile;
    std::uint8_t ChooserTeamIndex = 0;
    std::uint8_t InsertWaitSeconds = 0;
    std::string SoundIniPath;
    std::array<std::string, 21> SoundIniLines{}; ///< slots 1 to 20 are used; 0 stays empty
    std::string MusicOnOff;
    std::uint8_t DistSatur = 0;
    std::uint8_t DistFade = 0;
    std::array<SoundEntry, 41> Sounds{};
};

} // namespace gw
