/*
 * Generates a sample game installation on disk and answers where its parts lie.
 * writeSampleInstallation drives the rest: sampleLocations turns the layout and game folder text
 * into host paths, the folders are made, and then the two ini texts, the archives, the sounds and,
 * if asked for, the tools are written into them. The archives pass through writeArchive, which
 * takes a copy from an optional cache folder or calls the builder handed to it. The cache is used
 * only when the options name a folder for it, which useToolsAndCacheOf does once it has read the
 * generator's size and time.
 */
#include "sample_installation.h"

#include "platform/failure.h"
#include "platform/file_io.h"
#include "platform/game_file_writer.h"
#include "sample_pictures.h"
#include "sample_sounds.h"
#include "texture_archive.h"

#include <array>
#include <functional>
#include <system_error>

namespace gw::sample {
namespace fs = std::filesystem;

namespace {

void writeText(const fs::path& file, const std::string& text) {
    std::vector<std::byte> bytes(text.size());
    for (std::size_t i = 0; i < text.size(); ++i)
        bytes[i] = static_cast<std::byte>(text[i]);
    writeWholeFile(hostFile(file), bytes);
}

// Makes missing parents too, and a folder that already exists is no error, so a second run into
// the same place passes.
void makeFolder(const fs::path& dir) {
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec)
        throw fileFailure(ec, "create the folder", dir.string(), dir);
}

void copyTool(const fs::path& from, const fs::path& toDir, const std::string& name) {
    const fs::path source = from / name;
    if (!isRegularFile(source))
        throw Failure(err::FileNotFound, "File not found: the stand-in tool " + source.string());
    const fs::path target = toDir / name;
    copyFileOver(hostFile(source), hostFile(target));
    std::error_code ec;
    // Adds the execute bits to those the copy already has; without perm_options::add they would
    // replace the read and write bits.
    fs::permissions(target, fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec,
                    fs::perm_options::add, ec);
    if (ec)
        throw fileFailure(ec, "make runnable", target.string(), target);
}

// The archive `name` from the cache when it is there, else built and put into the cache
// (renamed into place, so parallel runs never see half an archive).
void writeArchive(const fs::path& target, const SampleOptions& options,
                  void (*build)(const fs::path&)) {
    // A builder gets only a folder and picks the file name itself, so the file name of `target`
    // must be the one that builder writes.
    if (!options.cacheDir) {
        build(target.parent_path());
        return;
    }
    const fs::path cached =
        *options.cacheDir / (options.cacheKey + "-" + target.filename().string());
    if (!isRegularFile(cached)) {
        // Another run may fill the cache at the same time: each builds in a folder of its own
        // (named with the key, so no run prunes another's) and renames the archive into place.
        try {
            makeFolder(*options.cacheDir);
            std::error_code ec;
            // rfind from position 0 matches only at the start of the name, so this removes
            // whatever does not begin with the current key and a hyphen. With key "1000-77",
            // "1000-77-F1tdc.gar" stays and "900-50-F1tdc.gar" goes. The folder must therefore
            // hold nothing but cache entries.
            for (const auto& e : fs::directory_iterator(*options.cacheDir, ec))
                if (e.path().filename().string().rfind(options.cacheKey + "-", 0) != 0)
                    fs::remove_all(e.path(), ec);
            // The hash of the target path sets apart runs that write to different places. Staging
            // inside the cache folder lets the finished archive be moved by a plain rename.
            const fs::path staging =
                *options.cacheDir / (options.cacheKey + "-build-" +
                                     std::to_string(std::hash<std::string>{}(target.string())));
            makeFolder(staging);
            build(staging);
            // A failed rename is not reported here: the check for the cached file below decides
            // what happens next.
            fs::rename(staging / target.filename(), cached, ec);
            fs::remove_all(staging, ec);
        } catch (const Failure&) {
            // The cache is only a shortcut.
        }
        // Reached with no cached file after a caught Failure or a failed rename; the archive is
        // then built straight in its final folder, and a Failure from that build does reach the
        // caller.
        if (!isRegularFile(cached)) {
            build(target.parent_path());
            return;
        }
    }
    copyFileOver(hostFile(cached), hostFile(target));
}

} // namespace

void writeCarFolder(const fs::path& dir) {
    TextureArchive archive;
    for (int slot = 0; slot < CarSlots; ++slot)
        archive.put(carFileName(slot), carLivery(slot).encode());
    archive.save(dir / CarArchiveName);
}

void writeCircuitFolder(const fs::path& dir) {
    TextureArchive archive;
    // Circuits count from 1, unlike the car slots, which count from 0. A circuit without a sky
    // gets no sky entry at all.
    for (int circuit = 1; circuit <= Circuits; ++circuit) {
        archive.put(trackFileName(circuit), trackStrip(circuit).encode());
        if (circuitHasSky(circuit))
            archive.put(skyFileName(circuit), skyStrip(circuit).encode());
    }
    archive.save(dir / CircuitArchiveName);
}

void writeSoundFolder(const fs::path& dir) {
    auto bank = makeBank();
    writeWholeFile(hostFile(dir / "bnk_0.bnm"), bank);
    for (std::size_t row = 0; row < BankSounds; ++row) {
        SampleSound s = sampleSound(row);
        // Only neighbouring rows are compared, so rows sharing a wave must stay next to each other
        // in the bank: "B30P1a" at rows 4 and 5 is written at row 4 and skipped at row 5. The test
        // for row > 0 keeps row - 1 from wrapping round.
        if (row > 0 && soundNames()[row - 1] == s.name)
            continue; // the shared wave is written once
        auto wave = makeWave(s);
        writeWholeFile(hostFile(dir / (s.name + ".wav")), wave);
    }
}

// `directory` goes in as it stands, with no trailing separator added, so the caller supplies one
// if it is wanted.
std::string ubiIniText(const std::string& directory) {
    return "[F1 Racing Simulation]\r\n"
           "Language=English,Version=1.0,Setup=Typical,CD=D:\\\r\n"
           "Directory=" +
           directory +
           "\r\n"
           "Video=Direct3D\r\n"
           "Registered=1\r\n";
}

std::string sndCpaIniText() {
    // The size and the list must change together: a list shorter than the size still compiles but
    // leaves null pointers, from which no std::string may be built.
    static const std::array<const char*, 18> lines = {
        "[SOUND]",        "SND_DRIVER=DSOUND", "SND_FREQUENCY=22050", "SND_VOICES=16",
        "CD_ON_OFF=ON",   "CD_VOLUME=80",      "SXD_DIST_SATUR=7",    "SXD_DIST_FADE=40",
        "SXD_MASTER=100", "SXD_FX_VOLUME=90",  "SXD_ENGINE=85",       "SXD_DOPPLER=ON",
        "SXD_REVERB=OFF", "SXD_STEREO=ON",     "SXD_QUALITY=HIGH",    "SXD_BUFFER_MS=120",
        "SXD_3D=OFF",     "SXD_LOG=OFF"};
    std::string text;
    for (const char* line : lines)
        text += std::string(line) + "\r\n";
    return text;
}

void useToolsAndCacheOf(const fs::path& generator, SampleOptions& options) {
    // Set before anything can fail, so the tools are still looked for beside the generator when
    // the cache stays off.
    options.toolsDir = generator.parent_path();
    // The generator's own size and time tell one build from the next.
    std::error_code ec;
    const auto size = fs::file_size(generator, ec);
    if (ec)
        return;
    const auto time = fs::last_write_time(generator, ec).time_since_epoch().count();
    if (ec)
        return;
    // Folder and key are set together, after both reads succeeded. A size of 1000 and a time count
    // of 77 give the key "1000-77".
    options.cacheDir = options.toolsDir / ".gridwerk-sample-cache";
    options.cacheKey = std::to_string(size) + "-" + std::to_string(time);
}

SampleLocations sampleLocations(const fs::path& dir, const SampleOptions& options) {
    // Normalising works on the text alone, so `dir` need not exist yet.
    const fs::path root = fs::absolute(dir).lexically_normal();
    SampleLocations at;
    if (options.layout == SampleLayout::Flat) {
        at.windowsDir = root / "windows";
        at.gameDir = root / "F1RS";
        at.gameDirText = options.gameDirText.value_or(
            at.gameDir.string() + std::string(1, static_cast<char>(fs::path::preferred_separator)));
        return at;
    }
    at.windowsDir = root / "drive_c" / "windows";
    at.gameDirText = options.gameDirText.value_or(DefaultPrefixGameDir);
    const std::string& text = at.gameDirText;
    // The length is tested first because the three index checks rely on it. "C:\" alone passes and
    // makes drive_c itself the game folder.
    if (text.size() < 3 || (text[0] != 'C' && text[0] != 'c') || text[1] != ':' || text[2] != '\\')
        throw Failure(err::InvalidArgument, "Invalid procedure call or argument (the game folder "
                                            "of a prefix must be on drive C:, not \"" +
                                                text + "\")");
    at.gameDir = root / "drive_c";
    // Walks the parts after "C:\". For "C:\Program Files\F1RS\" the first part runs from 3 to the
    // backslash at 16, the next from 17 to 21, and start then becomes 22, the length, which ends
    // the loop. Empty parts, as from a doubled backslash, are skipped.
    std::size_t start = 3;
    while (start < text.size()) {
        std::size_t end = text.find('\\', start);
        if (end == std::string::npos)
            end = text.size();
        if (end > start)
            at.gameDir /= text.substr(start, end - start);
        start = end + 1;
    }
    return at;
}

void writeSampleInstallation(const fs::path& dir, const SampleOptions& options) {
    const SampleLocations at = sampleLocations(dir, options);
    const fs::path& game = at.gameDir;
    const fs::path cars = game / "f1datab" / "voitures";
    const fs::path circuits = game / "f1datab" / "Circuits";
    const fs::path sounds = game / "f1datab" / "resson";
    const fs::path soundDll = game / "cpa" / "dll";
    const fs::path ubisoft = at.windowsDir / "ubisoft";
    // Every folder must exist before the writers below run, since none of them makes its own
    // target folder.
    for (const fs::path& d : {cars, circuits, sounds, soundDll, ubisoft})
        makeFolder(d);
    if (options.layout == SampleLayout::Prefix) {
        // Drive C: as Wine links it; a prefix that has one already (a real one) keeps it.
        const fs::path root = at.windowsDir.parent_path().parent_path();
        const fs::path dosdevices = root / "dosdevices";
        makeFolder(dosdevices);
        std::error_code ec;
        // symlink_status looks at the link itself rather than what it points to, so even a
        // dangling "c:" counts as present and is left alone.
        if (!fs::exists(fs::symlink_status(dosdevices / "c:", ec))) {
            // The link target is relative, so it still holds when the whole prefix is moved.
            fs::create_directory_symlink(fs::path("..") / "drive_c", dosdevices / "c:", ec);
            if (ec)
                throw fileFailure(ec, "create the link", (dosdevices / "c:").string(),
                                  dosdevices / "c:");
        }
    }

    writeText(ubisoft / "Ubi.ini", ubiIniText(at.gameDirText));
    writeText(soundDll / "Snd_cpa.ini", sndCpaIniText());
    writeArchive(cars / CarArchiveName, options, &writeCarFolder);
    writeArchive(circuits / CircuitArchiveName, options, &writeCircuitFolder);
    writeSoundFolder(sounds);
    if (options.withTools) {
        copyTool(options.toolsDir, cars, CarToolName);
        copyTool(options.toolsDir, cars, PaletteToolName);
        copyTool(options.toolsDir, circuits, TrackToolName);
    }
}

} // namespace gw::sample
