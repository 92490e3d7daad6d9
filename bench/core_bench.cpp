// The figures of the core's own file work, each beside a plain program doing the same file
// work with bare system calls: saving and loading a car set, and one bank record read or
// written; and the search of a home folder for the game's installations beside a listing of
// its folders.

#include "backup/backup_store.h"
#include "bench_collector.h"
#include "bench_support.h"
#include "cars/car_set_file.h"
#include "install/sound_table.h"
#include "install/team_table.h"
#include "plain_writes.h"
#include "platform/host_paths.h"
#include "sample_installation.h"
#include "sounds/sound_bank.h"
#include "sounds/sound_settings.h"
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

// A game installation on drive C:, mapped as the editor maps it (--drive C=DIR), with the car
// archive.
struct Installation {
    ScratchDir dir{"gw-bench-core"};
    gw::HostPaths paths;
    gw::EditorState state;
    fs::path cars, bank, setFile, archive, copies;
    std::vector<gw::SoundPanel> panels;

    Installation() : paths(config(dir.path())) {
        // The backups every write makes go to the scratch folder, not the user's data folder.
        ::setenv("XDG_DATA_HOME", (dir.path() / "data").c_str(), 1);
        const fs::path data = dir.path() / "F1RS" / "f1datab";
        cars = data / "voitures";
        setFile = dir.path() / "sets" / "paint.cst";
        archive = cars / "F1tdc.gar";
        copies = dir.path() / "copies";
        for (const fs::path& p : {cars, copies, dir.path() / "sets", data / "resson"})
            fs::create_directories(p);
        for (int k = 0; k < gw::CarSetFile::kRecords; ++k)
            writeFiller(cars / gw::carFileName(k), gw::CarSetFile::kPictureBytes,
                        static_cast<std::uint32_t>(k + 1));
        gw::sample::writeSoundFolder(data / "resson");
        bank = paths.toHost(gw::bankPath(kDataDir));
        state.foundGame(kCarDir);
        // INSERT SETTINGS writes what the panel shows after the record was read.
        for (int row = 0; row < gw::SoundTable::rowCount; ++row)
            panels.push_back(
                gw::panelFromEntry(gw::readSoundRecord(paths.file(gw::bankPath(kDataDir)), row)));
        gw::sample::writeCarFolder(cars);
        gw::saveCarSet(paths, kCarDir, paths.file(kSetFile), nullptr);
        // Every figure is of a write after the first: what a first write of the run does
        // once (keeping the original in the backups: the bank's 4,520 bytes copied, flushed
        // and noted) is done here, before any clock runs, and is no part of the figures.
        gw::writeSoundSettings(paths, state, 0, panels[0]);
        gw::loadCarSet(paths, kCarDir, paths.file(kSetFile), nullptr);
    }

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

// SAVE CARSET's file work.
void carSetSave(Installation& i) {
    gw::saveCarSet(i.paths, kCarDir, i.paths.file(kSetFile), nullptr);
}

// The save's yardstick: the twelve pictures read, the set written to temp.cat in the car
// folder and then copied to the chosen file, each of the two a temporary file flushed,
// renamed and its folder flushed, as the save writes them.
void carSetSavePlain(Installation& i) {
    std::vector<std::byte> set(gw::CarSetFile::kTotalSize, std::byte{0});
    for (int k = 0; k < gw::CarSetFile::kRecords; ++k) {
        const auto picture = plainRead(i.cars / gw::carFileName(k), gw::CarSetFile::kRecordSize);
        std::copy(picture.begin(), picture.end(),
                  set.begin() + static_cast<std::ptrdiff_t>(gw::CarSetFile::kRecordSize * k));
    }
    const fs::path work = i.cars / gw::CarSetFile::kWorkFileName;
    plainReplace(work, set);
    plainReplace(i.setFile, plainRead(work, gw::CarSetFile::kTotalSize + 1));
}

// NEW CARSET's file work.
void carSetLoad(Installation& i) {
    gw::loadCarSet(i.paths, kCarDir, i.paths.file(kSetFile), nullptr);
}

// The load's yardstick: the set read, and each of the twelve pictures written to a temporary
// file, flushed, renamed over the picture and its folder flushed (`folderEach`), or with
// the folder flushed once after the twelfth rename, as the load itself does.
void carSetLoadPlain(Installation& i, bool folderEach) {
    const auto set = plainRead(i.setFile, gw::CarSetFile::kTotalSize);
    for (int k = 0; k < gw::CarSetFile::kRecords; ++k)
        plainReplace(
            i.cars / gw::carFileName(k),
            std::span(set).subspan(gw::CarSetFile::kRecordSize * static_cast<std::size_t>(k),
                                   gw::CarSetFile::kPictureBytes),
            folderEach);
    if (!folderEach)
        plainFlushFolder(i.cars);
}

// ReadSoundRecord's file work: the record from the bank and the length of the sound's wave.
void BM_BankRecordRead(benchmark::State& s) {
    Installation& i = inst();
    int row = 0;
    for (auto _ : s) {
        const gw::SoundEntry e = gw::loadSoundRow(i.paths, i.state, row);
        const auto wave = i.paths.file(
            gw::soundWaveName(i.state.gamePaths().DataDir, std::string(gw::soundName(row))));
        benchmark::DoNotOptimize(e);
        benchmark::DoNotOptimize(gw::waveSizeExcludingHeader(wave));
        row = (row + 1) % gw::SoundTable::rowCount;
    }
}
BENCHMARK(BM_BankRecordRead)->Unit(benchmark::kMicrosecond);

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

// The same home, where Heroic's configuration names the folder of the 300 Proton prefixes in
// 2,000 spellings ("//home/...", "///home/..."), as a broken or hostile file may: each
// spelling must cost a look, not a search of the folder.
Home& spelledHome() {
    static Home h;
    static const bool written = [] {
        const fs::path compat = h.home / ".local/share/Steam/steamapps/compatdata";
        std::string json = "[";
        for (int i = 1; i <= 2000; ++i)
            json += std::string(i > 1 ? "," : "") + "{\"defaultWinePrefix\": \"" +
                    std::string(static_cast<std::size_t>(i % 40 + 1), '/') +
                    compat.string().substr(1) + (i % 2 ? "/" : "") + "\"}";
        json += "]";
        std::FILE* f = std::fopen((h.home / ".config/heroic/config.json").c_str(), "w");
        if (f) {
            std::fputs(json.c_str(), f);
            std::fclose(f);
        }
        return f != nullptr;
    }();
    (void)written;
    return h;
}

void BM_DiscoverySpellings(benchmark::State& s) {
    Home& h = spelledHome();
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

BENCHMARK(BM_Discovery)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DiscoveryListing)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DiscoverySpellings)->Unit(benchmark::kMicrosecond);

// WriteSoundSettings: the panel converted and the record written into the bank, rows 0 to
// 29 in turn.
void bankRecordWrite(Installation& i, int& row) {
    gw::writeSoundSettings(i.paths, i.state, row, i.panels[static_cast<std::size_t>(row)]);
    row = (row + 1) % gw::SoundTable::rowCount;
}

// The same write without the backups' bookkeeping (the bank's original already kept, its
// digest before and after, the manifest read): what a record write cost before backups.
void bankRecordWriteWithoutBackups(Installation& i, int& row) {
    const gw::SoundPanel& p = i.panels[static_cast<std::size_t>(row)];
    gw::SoundEntry e = i.state.sounds()[static_cast<std::size_t>(row)];
    e.size = gw::int32Field(p.size, gw::soundlabel::size);
    e.loopStart = gw::int32Field(p.loopStart, gw::soundlabel::loopStart);
    e.loopEnd = gw::int32Field(p.loopEnd, gw::soundlabel::loopEnd);
    e.volume = gw::volumeField(p.volume, gw::soundlabel::volume);
    e.stored = gw::storedFromRow(p.storedRow);
    e.sampleRate = gw::sampleRateFromRow(p.rateRow);
    e.channels = gw::channelsFromRow(p.channelsRow);
    e.bits = gw::bitsFromRow(p.bitsRow);
    i.state.setSound(row, e);
    gw::writeSoundRecord(i.paths.file(gw::bankPath(kDataDir)), row, e);
    row = (row + 1) % gw::SoundTable::rowCount;
}

// WriteSoundSettings of a value that changes at every write: each write notes the bank's new
// digest in the manifest, a flushed whole-file write of its own.
void bankRecordWriteChanging(Installation& i, int& n) {
    gw::SoundPanel panel = i.panels[7];
    panel.volume = std::to_string(n++ % 2 ? 11 : 12);
    gw::writeSoundSettings(i.paths, i.state, 7, panel);
}

// Keeping the car archive's original (copy, flush, read back and digest, manifest) into an
// empty store, beside a plain flushed copy of the same file.
void keepArchive(Installation& i) {
    gw::BackupStore store = gw::BackupStore::forGame(i.paths, i.state);
    store.keepOriginal(std::string(kCarDir) + "F1tdc.gar", "cars INSERT");
}

void emptyBackups(Installation& i) {
    fs::remove_all(gw::BackupStore::forGame(i.paths, i.state).folder());
}

void archiveCopyPlain(Installation& i) {
    plainReplace(i.copies / "F1tdc.gar", plainRead(i.archive, fs::file_size(i.archive) + 1));
}

// The note a record write makes durable before it writes: a journal line of the same length
// as the editor's (the record's old and new bytes, the bank's digests before and after).
std::string floorNote() {
    gw::JournalEntry e;
    e.path = gw::bankPath(kDataDir);
    e.kind = gw::JournalEntry::Kind::Record;
    e.offset = gw::SoundTable::recordOffset(gw::SoundTable::rowCount - 1);
    e.oldBytes.assign(gw::SoundTable::usedSpan, std::byte{0xa5});
    e.newBytes = e.oldBytes;
    e.before = e.after = std::string(64, 'f');
    return gw::journalLine(e);
}

// The yardstick of a record write: the note appended to a journal and flushed, then the bank
// opened, the record's span read and written, fdatasync, close, with no path mapping or
// checks around them; the floor the editor's write stands on (its note durable before the
// record changes, the record flushed before it reports success). A journal stays bounded:
// after as many notes as the editor's carries it is emptied, flushed.
void bankWriteFloor(Installation& i, int& row) {
    static const std::string note = floorNote();
    static const fs::path journal = i.dir.path() / "floor-journal";
    static int notes = 0;
    if (++notes > 64) {
        const int t = ::open(journal.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
        if (t < 0 || ::fdatasync(t) != 0)
            throw std::runtime_error("the floor's journal could not be emptied");
        ::close(t);
        notes = 1;
    }
    const int j = ::open(journal.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    const bool noted = j >= 0 && ::write(j, note.data(), note.size()) == ssize_t(note.size()) &&
                       ::fdatasync(j) == 0;
    if (j >= 0)
        ::close(j);
    if (!noted)
        throw std::runtime_error("the floor's note could not be written");
    char rec[gw::SoundTable::usedSpan];
    const auto at = static_cast<off_t>(gw::SoundTable::recordOffset(row));
    const int fd = ::open(i.bank.c_str(), O_RDWR | O_CLOEXEC);
    const bool ok = fd >= 0 && ::pread(fd, rec, sizeof rec, at) == sizeof rec &&
                    ::pwrite(fd, rec, sizeof rec, at) == sizeof rec && ::fdatasync(fd) == 0;
    if (fd >= 0)
        ::close(fd);
    if (!ok)
        throw std::runtime_error("the bank could not be written");
    row = (row + 1) % gw::SoundTable::rowCount;
}

// "name: median (spread)" of one side of a measurement in rounds.
void printSide(const std::string& what, const std::vector<double>& times) {
    printDetail(what + ": " + spreadText(times, " us"));
}

} // namespace

int main(int argc, char** argv) {
    try {
        Installation& i = inst(); // the fixtures are built before any clock runs
        home();
        spelledHome();
        const auto t = runCollected(argc, argv);
        printFigure("bank_read_us", medianOf(t, "BM_BankRecordRead"));
        char line[256];
        const double found = medianOf(t, "BM_Discovery");
        std::snprintf(line, sizeof line,
                      "discovery in a home of 311 prefixes: %.0f us, %.1f times listing their "
                      "folders (%.0f us)",
                      found, found / medianOf(t, "BM_DiscoveryListing"),
                      medianOf(t, "BM_DiscoveryListing"));
        printDetail(line);
        std::snprintf(line, sizeof line,
                      "discovery with one folder of prefixes named in 2,000 spellings: %.0f us, "
                      "%.1f times the plain home",
                      medianOf(t, "BM_DiscoverySpellings"),
                      medianOf(t, "BM_DiscoverySpellings") / found);
        printDetail(line);

        // The flushed writes take from 0.1 to several milliseconds as the disk is busy or
        // not, so each is measured in rounds beside its yardstick and the figure is the
        // median of the rounds' ratios.
        int row = 0, floorRow = 0, bareRow = 0;
        const auto bank =
            runInRounds({{"record write", [&] { bankRecordWrite(i, row); }},
                         {"its floor", [&] { bankWriteFloor(i, floorRow); }},
                         {"without backups", [&] { bankRecordWriteWithoutBackups(i, bareRow); }}},
                        301);
        printSide("bank record write", bank[0]);
        printSide(
            "bank record write's floor (a journal line appended and fdatasync'd; open, pread, "
            "pwrite, fdatasync, close)",
            bank[1]);
        printSide("bank record write without the backups' bookkeeping", bank[2]);
        std::snprintf(line, sizeof line,
                      "bank record write / its floor in the same rounds: with the backups' "
                      "bookkeeping %.2f, without it %.2f",
                      medianRatio(bank[0], bank[1]), medianRatio(bank[2], bank[1]));
        printDetail(line);
        printFigure("bank_write_us", median(bank[0]));
        printFigure("bank_write_ratio", medianRatio(bank[0], bank[1]));

        int changes = 0;
        const auto backups =
            runInRounds({{"with backups", [&] { bankRecordWrite(i, row); }},
                         {"without", [&] { bankRecordWriteWithoutBackups(i, bareRow); }},
                         {"changing", [&] { bankRecordWriteChanging(i, changes); }}},
                        101);
        std::snprintf(line, sizeof line,
                      "backups: a record write %.3g us with them, %.3g us without (%.2fx); a "
                      "changing record %.3g us (its digest noted, flushed, each time)",
                      median(backups[0]), median(backups[1]), medianRatio(backups[0], backups[1]),
                      median(backups[2]));
        printDetail(line);
        // The store is emptied before each keeping, out of the clock; the two sides take
        // turns at going first.
        std::vector<double> keeping, copying;
        const auto timed = [](const std::function<void()>& work) {
            const std::int64_t t0 = monotonicNs();
            work();
            return static_cast<double>(monotonicNs() - t0) / 1e3;
        };
        for (int round = 0; round < 21; ++round) {
            emptyBackups(i);
            if (round % 2)
                copying.push_back(timed([&] { archiveCopyPlain(i); }));
            keeping.push_back(timed([&] { keepArchive(i); }));
            if (round % 2 == 0)
                copying.push_back(timed([&] { archiveCopyPlain(i); }));
        }
        std::snprintf(line, sizeof line,
                      "backups: keeping F1tdc.gar (%ju bytes) %.3g us, a plain flushed copy of it "
                      "%.3g us (%.2fx)",
                      static_cast<std::uintmax_t>(fs::file_size(i.archive)), median(keeping),
                      median(copying), medianRatio(keeping, copying));
        printDetail(line);

        const auto save = runInRounds(
            {{"save", [&] { carSetSave(i); }}, {"plain", [&] { carSetSavePlain(i); }}}, 41);
        printSide("car set save", save[0]);
        printSide("car set save, plain program", save[1]);
        printFigure("carset_save_ratio", medianRatio(save[0], save[1]));

        const auto load = runInRounds({{"load", [&] { carSetLoad(i); }},
                                       {"plain", [&] { carSetLoadPlain(i, true); }},
                                       {"plain, one flush", [&] { carSetLoadPlain(i, false); }}},
                                      41);
        printSide("car set load", load[0]);
        printSide("car set load, plain program flushing the folder once, as the load does",
                  load[2]);
        printSide("car set load, plain program flushing the folder after each picture", load[1]);
        // The figure is against the plain program writing as the load writes; the one that
        // flushes the folder twelve times shows what the single folder flush saves.
        std::snprintf(line, sizeof line,
                      "car set load / the plain program flushing the folder after each "
                      "picture: %.2f",
                      medianRatio(load[0], load[1]));
        printDetail(line);
        printFigure("carset_load_ratio", medianRatio(load[0], load[2]));
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "gridwerk-bench-core: %s\n", e.what());
        return 1;
    }
}
