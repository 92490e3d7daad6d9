/*
 * Collects every sound record and the waves that exist in memory, then writes them to a folder
 * with a JSON list of the records. The order matters: all reading is done before the folder is
 * made, so an unreadable bank or wave leaves the target untouched. The file names and JSON keys
 * made here are what the import looks for, so a change to either must be made on both sides.
 */
#include "sounds/sound_export.h"

#include "install/sound_table.h"
#include "platform/failure.h"
#include "platform/game_file_writer.h"
#include "platform/host_paths.h"
#include "sounds/sound_bank.h"
#include "state/game_paths.h"

#include <cstdio>
#include <nlohmann/json.hpp>
#include <optional>
#include <system_error>
#include <vector>

namespace gw {

std::string exportedWaveName(int row) {
    requireSoundRow(row);
    char number[8];
    std::snprintf(number, sizeof number, "%02d", row);
    return std::string(number) + "-" + std::string(soundName(row)) + ".wav";
}

nlohmann::json soundRecordJson(int row, std::string_view name, const SoundEntry& e) {
    // These keys are a file format: renaming loopStart, loopEnd, stored or volume would make the
    // import pass over that field without an error.
    return {{"row", row},
            {"name", std::string(name)},
            {"stored", e.stored},
            {"size", e.size},
            {"volume", e.volume},
            {"looped", e.looped},
            {"loopStart", e.loopStart},
            {"loopEnd", e.loopEnd},
            {"sampleRate", e.sampleRate},
            {"bits", e.bits},
            {"channels", e.channels}};
}

SoundExportResult exportSounds(const HostPaths& paths, EditorState& state,
                               const std::filesystem::path& dir) {
    const FileRef bank = paths.file(bankPath(state.gamePaths().DataDir));
    std::vector<std::pair<FileRef, std::vector<std::byte>>> contents;
    nlohmann::json records = nlohmann::json::array();
    SoundExportResult result;
    for (int row = 0; row < SoundTable::rowCount; ++row) {
        const SoundEntry e = readSoundRecord(bank, row);
        const std::string name(soundName(row));
        const FileRef wave = paths.file(soundWaveName(state.gamePaths().DataDir, name));
        std::optional<std::vector<std::byte>> bytes;
        // This asks whether the wave exists, not whether its size is nonzero, so a wave with a
        // header and no samples is still exported.
        if (waveSizeIfPresent(wave))
            bytes = readWholeFile(wave);
        const std::string file = exportedWaveName(row);
        nlohmann::json record = soundRecordJson(row, name, e);
        // A missing wave leaves a null here. Its record is still listed, so the JSON has an entry
        // for each row even when fewer waves are written.
        record["file"] = bytes ? nlohmann::json(file) : nlohmann::json();
        records.push_back(std::move(record));
        if (!bytes) {
            result.missingWaves.push_back(row);
            continue;
        }
        contents.emplace_back(hostFile(dir / file), std::move(*bytes));
        ++result.waves;
    }
    const std::string text = records.dump(2) + "\n";
    const auto* b = reinterpret_cast<const std::byte*>(text.data());
    // Added after the loop, so the list stands behind the waves in the order handed to the writer.
    contents.emplace_back(hostFile(dir / std::string(kSoundsJsonName)),
                          std::vector<std::byte>(b, b + text.size()));

    std::error_code ec;
    // A folder that already exists is no error here; ec is set only when the folder cannot be
    // made.
    std::filesystem::create_directories(dir, ec);
    if (ec)
        throw Failure(ec == std::errc::permission_denied ? 70 : 76,
                      "The folder " + dir.string() + " cannot be made: " + ec.message(),
                      dir.string());
    std::vector<WholeFile> files;
    for (const auto& [target, data] : contents)
        files.push_back({target, data});
    writeWholeFiles(files, {});
    return result;
}

} // namespace gw
