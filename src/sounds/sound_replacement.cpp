#include "sounds/sound_replacement.h"

#include "backup/backup_store.h"
#include "backup/sha256.h"
#include "platform/failure.h"
#include "platform/game_file_writer.h"
#include "platform/host_paths.h"
#include "sounds/sound_bank.h"
#include "sounds/wave_facts.h"
#include "state/game_paths.h"

namespace gw {

namespace {
constexpr std::string_view kRateCaption = "the chosen wave's Sample Rate";
constexpr std::string_view kChannelsCaption = "the chosen wave's Channels";
constexpr std::string_view kResolutionCaption = "the chosen wave's Resolution";
} // namespace

WaveDetailTexts detailTextsFor(const WaveFacts& facts) {
    return {std::to_string(facts.sizeExcludingHeader), std::to_string(facts.sampleRate),
            std::to_string(facts.channels), std::to_string(facts.bitsPerSample), facts.verdict()};
}

void applyWaveDetailsToPanel(SoundPanel& panel, const WaveDetailTexts& details,
                             const std::function<void()>& after44100) {
    panel.size = details.size;
    panel.storedRow = 0; // "Externally": the game is to play the new wave file

    const std::int64_t rate = roundedNumber(details.rate, kRateCaption);
    if (auto row = rateRowFor(rate)) {
        panel.rateRow = *row;
        if (rate == 44100 && after44100)
            after44100();
    }
    const std::int64_t channels = roundedNumber(details.channels, kChannelsCaption);
    if (auto row = channelsRowFor(channels))
        panel.channelsRow = *row;
    const std::int64_t bits = roundedNumber(details.resolution, kResolutionCaption);
    if (auto row = bitsRowFor(bits))
        panel.bitsRow = *row;
}

void replaceSound(const HostPaths& paths, EditorState& state, int row, const FileRef& chosenWave,
                  bool autoInsert, const WaveDetailTexts& details, SoundPanel& panel,
                  const std::function<void()>& after44100) {
    const std::string name(soundName(row));
    if (autoInsert) {
        applyWaveDetailsToPanel(panel, details, after44100);
        // The size is the first field the settings writer converts, and with the details
        // taken it is the wave's own: a wave too long for its record is refused here, before
        // it is copied, with the failure the writer would give after the copy.
        int32Field(panel.size, soundlabel::size);
    }
    // Both files the replacement changes are kept before the first of them changes.
    const std::string action = "REPLACE of sound " + std::to_string(row) + " (" + name + ")";
    const std::string wave = soundWaveName(state.gamePaths().DataDir, name);
    BackupStore backups = BackupStore::forGame(paths, state);
    // One hold of the lock for the whole replacement: no other writer or reader comes between
    // the wave and its record.
    const auto lock = backups.lockForAction();
    backups.keepOriginal(wave, action, true);
    backups.keepOriginal(bankPath(state.gamePaths().DataDir), action);
    backups.notePartners({wave, bankPath(state.gamePaths().DataDir)});
    const FileRef target = paths.file(wave);
    const std::string chosenDigest = sha256OfFile(chosenWave);
    backups.writeKeepingOriginal(
        wave, action, [&] { copyFileOver(chosenWave, target); }, true, chosenDigest);
    try {
        writeSoundSettings(paths, state, row, panel);
    } catch (const Failure& f) {
        throw Failure(f.number(),
                      f.description() + " (the wave " + target.shown + " was already replaced by " +
                          chosenWave.shown + "; the record keeps its old values)",
                      f.file().empty() ? target.shown : f.file());
    }
}

} // namespace gw
