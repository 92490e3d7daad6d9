#pragma once
// A small game folder for the sound tests: drive C: of the game's paths mapped to a
// temporary folder, with a bank whose every byte holds a recognisable pattern.

#include "install/sound_table.h"
#include "platform/failure.h"
#include "platform/host_paths.h"
#include "platform/le_bytes.h"
#include "state/editor_state.h"
#include "state/game_paths.h"
#include "test_support.h"

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

namespace gw::test {

/// A bank with all thirty records whole.
inline constexpr std::size_t kFullBankSize = 1736 + 92 * 30;
/// The smallest bank that holds every byte the program touches (up to row 29's channels).
inline constexpr std::size_t kMinBankSize = 4464;

/// Bytes whose values differ from their neighbours, so a stray write shows up.
inline std::vector<std::byte> patternBytes(std::size_t n) {
    std::vector<std::byte> b(n);
    for (std::size_t i = 0; i < n; ++i)
        b[i] = static_cast<std::byte>((i * 37 + 11) & 0xff);
    return b;
}

struct SoundGame {
    TempDir root{"gw-sounds"};
    HostPaths paths{config(root.path())};
    EditorState state;

    SoundGame() {
        std::filesystem::create_directories(resson());
        std::filesystem::create_directories(root.path() / "F1RS" / "cpa" / "dll");
        std::filesystem::create_directories(root.path() / "F1RS" / "f1datab" / "voitures");
        state.foundGame("C:\\F1RS\\f1datab\\voitures\\");
    }

    static HostConfig config(const std::filesystem::path& drive) {
        HostConfig c;
        c.drives['C'] = drive;
        return c;
    }

    std::filesystem::path resson() const { return root.path() / "F1RS" / "f1datab" / "resson"; }
    std::filesystem::path bank() const { return resson() / "bnk_0.bnm"; }
    std::filesystem::path wave(const std::string& name) const { return resson() / (name + ".wav"); }
    std::filesystem::path ini() const {
        return root.path() / "F1RS" / "cpa" / "dll" / "Snd_cpa.ini";
    }
    FileRef bankRef() const { return paths.file(bankPath(state.gamePaths().DataDir)); }

    void writeBank(const std::vector<std::byte>& b) const { writeBytes(bank(), b); }
};

/// A wave header of the canonical layout followed by `dataBytes` bytes of samples.
inline std::vector<std::byte> waveBytes(std::int32_t rate, std::int16_t channels, std::int16_t bits,
                                        std::size_t dataBytes) {
    return test::waveFile(rate, channels, bits, dataBytes);
}

} // namespace gw::test
