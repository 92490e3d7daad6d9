// The figures of the core's own file work: saving and loading a car set beside a flushed
// standard-library copy of the same twelve pictures, one bank record read or written, and
// the search of a home folder for the game's installations beside a listing of its folders.

#include "backup/backup_store.h"
#include "bench_collector.h"
#include "bench_support.h"
#include "cars/car_set_file.h"
#include "cars/team_table.h"
#include "platform/host_paths.h"
#include "sample_installation.h"
#include "sounds/sound_bank.h"
#include "sounds/sound_settings.h"
#include "sounds/sound_table.h"
#include "state/editor_state.h"
#include "state/game_paths.h"
#include "state/prefix_discovery.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <exception>
#include <fcntl.h>
#include <memory>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace gw::bench;

namespace {

constexpr const char* kCarDir = "C:\\F1RS\\f1datab\\voitures\\";
constexpr const char* kDataDir = "C:\\F1RS\\f1datab\\";
constexpr const char* kSetFile = "C:\\sets\\paint.cst";

// A game installation on drive C:, mapped as the editor maps it (--drive C=DIR).
struct Installation {
    ScratchDir dir{"gw-bench-core"};
    gw::HostPaths paths;
    gw::EditorState state;
    fs::path cars, copies, bank;
    std::vector<gw::SoundPanel> panels;

    Installation() : paths(config(dir.path())) {
        // The backups every write makes go to the scratch folder, not the user's data folder.
        ::setenv("XDG_DATA_HOME", (dir.path() / "data").c_str(), 1);
        const fs::path data = dir.path() / "F1RS" / "f1datab";
        cars = data / "voitures";
        copies = dir.path() / "copies";
        for (const fs::path& p : {cars, copies, dir.path() / "sets", data / "resson"})
            fs::create_directories(p);
        for (int k = 0; k < gw::CarSetFile::kRecords; ++k)
            writeFiller(cars / gw::carFileName(k), gw::CarSetFile::kPictureBytes,
                        static_cast<std::uint32_t>(k + 1));
        gw::sample::writeSoundFolder(data / "resson");
        bank = paths.toHost(gw::bankPath(kDataDir));
        state.CarDir = kCarDir;
        state.DataDir = kDataDir;
        // INSERT SETTINGS writes what the panel shows after the record was read.
        for (int row = 0; row < gw::SoundTable::rowCount; ++row)
            panels.push_back(
                gw::panelFromEntry(gw::readSoundRecord(paths.file(gw::bankPath(kDataDir)), row)));
        gw::saveCarSet(paths, kCarDir, paths.file(kSetFile), nullptr);
        archive = cars / "F1tdc.gar";
        gw::sample::writeCarFolder(cars);
    }
    fs::path archive;

    static gw::HostConfig config(const fs::path& root) {
        gw::HostConfig c;
        c.drives['C'] = root;
        return c;
    }
};

Installation& inst() {
    static Installation i;
    return i;
}

void flushFile(const fs::path& p, int flags) {
    const int fd = ::open(p.c_str(), flags | O_CLOEXEC);
    if (fd < 0 || ::fsync(fd) != 0)
        throw std::runtime_error("cannot flush " + p.string());
    ::close(fd);
}

void BM_CarSetSave(benchmark::State& s) {
    Installation& i = inst();
    const gw::FileRef target = i.paths.file(kSetFile);
    for (auto _ : s)
        gw::saveCarSet(i.paths, kCarDir, target, nullptr);
}

void BM_CarSetLoad(benchmark::State& s) {
    Installation& i = inst();
    const gw::FileRef set = i.paths.file(kSetFile);
    for (auto _ : s)
        gw::loadCarSet(i.paths, kCarDir, set, nullptr);
}

// The yardstick of both car set figures: the twelve pictures copied by the standard
// library, each copy flushed and then its folder, as the editor's writer flushes.
void BM_CarSetCopyBaseline(benchmark::State& s) {
    Installation& i = inst();
    for (auto _ : s) {
        for (int k = 0; k < gw::CarSetFile::kRecords; ++k) {
            const fs::path to = i.copies / gw::carFileName(k);
            fs::copy_file(i.cars / gw::carFileName(k), to, fs::copy_options::overwrite_existing);
            flushFile(to, O_WRONLY);
            flushFile(i.copies, O_RDONLY | O_DIRECTORY);
        }
    }
}

// ReadSoundRecord's file work: the record from the bank and the length of the sound's wave.
void BM_BankRecordRead(benchmark::State& s) {
    Installation& i = inst();
    int row = 0;
    for (auto _ : s) {
        const gw::SoundEntry e = gw::loadSoundRow(i.paths, i.state, row);
        const auto wave =
            i.paths.file(gw::soundWaveName(i.state.DataDir, std::string(gw::soundName(row))));
        benchmark::DoNotOptimize(e);
        benchmark::DoNotOptimize(gw::waveSizeExcludingHeader(wave));
        row = (row + 1) % gw::SoundTable::rowCount;
    }
}

// WriteSoundSettings: the panel converted and the record written into the bank.
void BM_BankRecordWrite(benchmark::State& s) {
    Installation& i = inst();
    int row = 0;
    for (auto _ : s) {
        gw::writeSoundSettings(i.paths, i.state, row, i.panels[static_cast<std::size_t>(row)]);
        row = (row + 1) % gw::SoundTable::rowCount;
    }
}

// The same write without the backups' bookkeeping (the bank's original already kept, its
// digest before and after, the manifest read): what a record write cost before backups.
void BM_BankRecordWriteWithoutBackups(benchmark::State& s) {
    Installation& i = inst();
    const gw::FileRef bank = i.paths.file(gw::bankPath(kDataDir));
    int row = 0;
    for (auto _ : s) {
        const gw::SoundPanel& p = i.panels[static_cast<std::size_t>(row)];
        gw::SoundEntry& e = i.state.Sounds[static_cast<std::size_t>(row)];
        e.size = gw::int32Field(p.size, gw::soundlabel::size);
        e.loopStart = gw::int32Field(p.loopStart, gw::soundlabel::loopStart);
        e.loopEnd = gw::int32Field(p.loopEnd, gw::soundlabel::loopEnd);
        e.volume = gw::volumeField(p.volume, gw::soundlabel::volume);
        e.stored = gw::storedFromRow(p.storedRow);
        e.sampleRate = gw::sampleRateFromRow(p.rateRow);
        e.channels = gw::channelsFromRow(p.channelsRow);
        e.bits = gw::bitsFromRow(p.bitsRow);
        gw::writeSoundRecord(bank, row, e);
        row = (row + 1) % gw::SoundTable::rowCount;
    }
}

// WriteSoundSettings of a value that changes at every write: each write notes the bank's new
// digest in the manifest, a flushed whole-file write of its own.
void BM_BankRecordWriteChanging(benchmark::State& s) {
    Installation& i = inst();
    gw::SoundPanel panel = i.panels[7];
    int n = 0;
    for (auto _ : s) {
        panel.volume = std::to_string(n++ % 2 ? 11 : 12);
        gw::writeSoundSettings(i.paths, i.state, 7, panel);
    }
}

// Keeping the car archive's original (copy, flush, read back and digest, manifest) into an
// empty store, beside a flushed standard-library copy of the same file.
void BM_KeepArchive(benchmark::State& s) {
    Installation& i = inst();
    gw::BackupStore store = gw::BackupStore::forGame(i.paths, i.state);
    const std::string archive = std::string(kCarDir) + "F1tdc.gar";
    for (auto _ : s) {
        s.PauseTiming();
        fs::remove_all(store.folder());
        s.ResumeTiming();
        store.keepOriginal(archive, "cars INSERT");
    }
}

void BM_ArchiveCopyBaseline(benchmark::State& s) {
    Installation& i = inst();
    for (auto _ : s) {
        const fs::path to = i.copies / "F1tdc.gar";
        fs::copy_file(i.archive, to, fs::copy_options::overwrite_existing);
        flushFile(to, O_WRONLY);
        flushFile(i.copies, O_RDONLY | O_DIRECTORY);
    }
}

// The bare system calls of a record write: open the bank, read and write a record's span,
// flush it to the disk, close, with no path mapping or checks around them; the floor the
// editor's write stands on (it flushes before it reports success).
void BM_BankWriteFloor(benchmark::State& s) {
    Installation& i = inst();
    char rec[gw::SoundTable::usedSpan];
    int row = 0;
    for (auto _ : s) {
        const auto at = static_cast<off_t>(gw::SoundTable::recordOffset(row));
        const int fd = ::open(i.bank.c_str(), O_RDWR | O_CLOEXEC);
        const bool ok = fd >= 0 && ::pread(fd, rec, sizeof rec, at) == sizeof rec &&
                        ::pwrite(fd, rec, sizeof rec, at) == sizeof rec && ::fdatasync(fd) == 0;
        if (fd >= 0)
            ::close(fd);
        if (!ok) {
            s.SkipWithError("the bank could not be written");
            break;
        }
        row = (row + 1) % gw::SoundTable::rowCount;
    }
}

// A home with the game in one Lutris prefix, a Steam library of 300 Proton prefixes without
// it, some Bottles and PlayOnLinux prefixes and a Heroic configuration: what a player's
// home may hold when the editor looks for the game with nothing given.
struct Home {
    ScratchDir dir{"gw-bench-home"};
    fs::path home = dir.path() / "home";
    std::vector<fs::path> folders; ///< the folders of prefixes, for the listing yardstick

    Home() {
        const fs::path compat = home / ".local/share/Steam/steamapps/compatdata";
        for (int id = 0; id < 300; ++id)
            fs::create_directories(compat / std::to_string(1000 + id) / "pfx/drive_c/windows");
        for (const char* name : {"a", "b", "c"}) {
            fs::create_directories(home / ".local/share/bottles/bottles" / name / "drive_c");
            fs::create_directories(home / ".PlayOnLinux/wineprefix" / name / "drive_c");
            fs::create_directories(home / "Games" / name / "drive_c");
        }
        const fs::path game = home / "Games/f1rs/drive_c";
        fs::create_directories(game / "windows/ubisoft");
        fs::create_directories(game / "Program Files/F1RS");
        std::FILE* ini = std::fopen((game / "windows/ubisoft/Ubi.ini").c_str(), "w");
        if (ini) {
            std::fputs("[F1 Racing Simulation]\r\nDirectory=C:\\Program Files\\F1RS\\\r\n", ini);
            std::fclose(ini);
        }
        fs::create_directories(home / ".config/heroic/GamesConfig");
        folders = {compat, home / ".local/share/bottles/bottles", home / ".PlayOnLinux/wineprefix",
                   home / "Games"};
    }
};

Home& home() {
    static Home h;
    return h;
}

void BM_Discovery(benchmark::State& s) {
    Home& h = home();
    const gw::Environment env = gw::Environment::of({{"HOME", h.home.string()}});
    for (auto _ : s) {
        const gw::Discovery d = gw::discoverInstallations(h.home, env);
        if (d.found.size() != 1) {
            s.SkipWithError("the game was not found once");
            break;
        }
        benchmark::DoNotOptimize(d);
    }
}

// The yardstick: only listing the folders of prefixes that the search looks into.
void BM_DiscoveryListing(benchmark::State& s) {
    Home& h = home();
    for (auto _ : s) {
        std::size_t n = 0;
        for (const fs::path& f : h.folders)
            for (const auto& e : fs::directory_iterator(f))
                n += e.is_directory() ? 1 : 0;
        benchmark::DoNotOptimize(n);
    }
}

BENCHMARK(BM_CarSetSave)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CarSetLoad)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CarSetCopyBaseline)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BankRecordRead)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BankRecordWrite)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BankWriteFloor)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Discovery)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DiscoveryListing)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BankRecordWriteWithoutBackups)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BankRecordWriteChanging)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_KeepArchive)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ArchiveCopyBaseline)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    try {
        inst(); // the fixtures are built before any clock runs
        home();
        const auto t = runCollected(argc, argv);
        const double copy = medianOf(t, "BM_CarSetCopyBaseline");
        printFigure("carset_save_ratio", medianOf(t, "BM_CarSetSave") / copy);
        printFigure("carset_load_ratio", medianOf(t, "BM_CarSetLoad") / copy);
        printFigure("bank_read_us", medianOf(t, "BM_BankRecordRead"));
        printFigure("bank_write_us", medianOf(t, "BM_BankRecordWrite"));
        printFigure("bank_write_ratio",
                    medianOf(t, "BM_BankRecordWrite") / medianOf(t, "BM_BankWriteFloor"));
        char line[160];
        const double found = medianOf(t, "BM_Discovery");
        std::snprintf(line, sizeof line,
                      "discovery in a home of 311 prefixes: %.0f us, %.1f times listing their "
                      "folders (%.0f us)",
                      found, found / medianOf(t, "BM_DiscoveryListing"),
                      medianOf(t, "BM_DiscoveryListing"));
        printDetail(line);
        const double bare = medianOf(t, "BM_BankRecordWriteWithoutBackups");
        char text[256];
        std::snprintf(text, sizeof text,
                      "backups: a record write %.3g us with them, %.3g us without (%.2gx); "
                      "a changing record %.3g us (its digest noted, flushed, each time)",
                      medianOf(t, "BM_BankRecordWrite"), bare,
                      medianOf(t, "BM_BankRecordWrite") / bare,
                      medianOf(t, "BM_BankRecordWriteChanging"));
        printDetail(text);
        std::snprintf(text, sizeof text,
                      "backups: keeping F1tdc.gar (%ju bytes) %.3g us, a flushed copy of it "
                      "%.3g us (%.2gx)",
                      static_cast<std::uintmax_t>(fs::file_size(inst().archive)),
                      medianOf(t, "BM_KeepArchive"), medianOf(t, "BM_ArchiveCopyBaseline"),
                      medianOf(t, "BM_KeepArchive") / medianOf(t, "BM_ArchiveCopyBaseline"));
        printDetail(text);
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "gridwerk-bench-core: %s\n", e.what());
        return 1;
    }
}
