#pragma once
// The editor state of one run, in four parts: the game's paths (fixed once the game is found),
// what the windows have selected, the bank 0 sound table and the game's sound options. Each
// part is read whole and changed only through the operation that means the change. Texts
// start empty, numbers at 0; nothing persists between runs. Every index here counts from 0.

#include "state/game_paths.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace gw {

/// The sounds in bank 0, each with a row of the sound table.
inline constexpr std::size_t kBankSoundCount = 30;
/// The lines of Snd_cpa.ini the editor rewrites.
inline constexpr std::size_t kSoundIniLineCount = 18;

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

/// The sound table: row r is the sound of list row r.
using SoundRows = std::array<SoundEntry, kBankSoundCount>;

/// Which picture the chooser's picture modes open into or save: the car of the selected team,
/// the track or the sky of the selected circuit. None until a picture button sets it.
enum class ImageSlot : std::uint8_t { None = 0, Car = 1, Track = 2, Sky = 3 };

/// The game's folders and files, all derived from CarDir by the rules of game_paths.h.
struct GamePaths {
    std::string CarDir;
    std::string DataDir;
    std::string CircuitsDir;
    std::string SoundIniPath;
};

/// What the windows have selected.
struct Selection {
    gw::ImageSlot ImageSlot = gw::ImageSlot::None;
    std::uint8_t TeamIndex = 0;     ///< list row of the team, 0 to 11
    std::uint8_t CircuitNumber = 0; ///< the game's own number of the circuit, 1 to 16; 0: none
    std::string CarFile;
    std::string TrackFile;
    std::string SkyFile;
    std::uint8_t ChooserTeamIndex = 0; ///< the team row the chooser's car picture belongs to
};

/// The game's sound options as last read from or written to Snd_cpa.ini.
struct SoundOptionValues {
    std::array<std::string, kSoundIniLineCount> SoundIniLines{}; ///< line n of the file at n - 1
    std::string MusicOnOff;
    std::uint8_t DistSatur = 0;
    std::uint8_t DistFade = 0;
};

class EditorState {
  public:
    const GamePaths& gamePaths() const noexcept { return paths_; }
    /// The game found in the folder of CarDir: every path of gamePaths() is derived from it.
    /// Found once per run; finding the same CarDir again changes nothing. Throws Failure 5
    /// when another CarDir was found before.
    void foundGame(const std::string& carDir);

    const gw::Selection& selection() const noexcept { return selection_; }
    /// The team of list row `row` with its car picture's file name. Never fails.
    void selectTeam(int row, std::string carFile);
    /// The car picture the next insertion takes, the team left as it is (INSERT ALL goes
    /// through every car this way).
    void selectCarFile(std::string carFile) { selection_.CarFile = std::move(carFile); }
    /// The circuit with the game's number `number` and its pictures' file names.
    void selectCircuit(int number, std::string trackFile, std::string skyFile);
    /// The picture the chooser opens into or saves.
    void chooseSlot(gw::ImageSlot slot) noexcept { selection_.ImageSlot = slot; }
    /// The team row a chooser for the car picture was opened on.
    void rememberChooserTeam(int row);

    const SoundRows& sounds() const noexcept { return sounds_; }
    /// Row `row` of the sound table as read from or written to the bank. Throws Failure 5
    /// when `row` is not a row of the table.
    void setSound(int row, const SoundEntry& entry);

    const SoundOptionValues& soundOptions() const noexcept { return soundOptions_; }
    void setSoundOptions(SoundOptionValues values) { soundOptions_ = std::move(values); }

    /// The seconds the INSERT button flashes while the car tool works; 0 until an INSERT.
    std::uint8_t insertWaitSeconds() const noexcept { return insertWaitSeconds_; }
    void setInsertWaitSeconds(std::uint8_t seconds) noexcept { insertWaitSeconds_ = seconds; }

  private:
    GamePaths paths_;
    gw::Selection selection_;
    SoundRows sounds_{};
    SoundOptionValues soundOptions_;
    std::uint8_t insertWaitSeconds_ = 0;
};

} // namespace gw
