/*
 * Prepares runs of a command-line program under a preloaded library that can make a chosen call
 * fail, and reads back the trace such a run leaves. A caller takes a command from the table, has
 * its input files made and its arguments filled in, and starts it with the environment built here.
 * The trace of a clean run then tells which calls later runs can fail.
 */
#include "fault_trace.h"

#include "bmp_image.h"

#include <fstream>
#include <sstream>

namespace gw::test {
namespace fs = std::filesystem;

namespace {

// The sample installation's game folder, as its Ubi.ini names it.
const std::string kGame = "C:\\Program Files\\F1RS\\";
const std::string kResson = kGame + "f1datab\\resson\\";
const std::string kCars = kGame + "f1datab\\voitures\\";

std::string carFile(int row) {
    return kCars + "car" + (row < 10 ? "0" : "") + std::to_string(row) + ".bmp";
}

// Twelve pictures of the size the game's are, each its own bytes.
std::vector<std::byte> carSet(int seed) {
    std::vector<std::byte> set;
    // Record k starts at k * 66616, and the whole set is 799392 bytes. Values wrap at 256: with
    // seed 3, picture 1 begins with 0 + 31 + 3 = 34. The last two bytes of each record are zero
    // padding.
    for (int k = 0; k < 12; ++k)
        for (std::size_t i = 0; i < 66616; ++i)
            set.push_back(i < 66614 ? std::byte(static_cast<unsigned char>(i * 7 + k * 31 + seed))
                                    : std::byte{0});
    return set;
}

} // namespace

fs::path faultLibrary() {
    return GW_FAULT_LIBRARY;
}

// A file that cannot be opened gives an empty Trace, not an error, so the caller has to check for
// calls. Lines without exactly seven fields are skipped.
Trace readTrace(const fs::path& file) {
    Trace t;
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        std::vector<std::string> f = fieldsOf(line);
        if (f.size() != 7)
            continue;
        // This line is a total, not a call; its count sits in the field that holds the result on
        // other lines.
        if (f[1] == "allocations") {
            t.allocations = std::stol(f[5]);
            continue;
        }
        t.calls.push_back({std::stol(f[0]), f[1], std::stoi(f[2]), f[3], f[4], std::stol(f[5]),
                           f[6] == "injected"});
    }
    return t;
}

std::map<std::string, std::string> faultEnvironment(const fs::path& trace, long failAt,
                                                    const std::string& mode, long newAt) {
    // Each run keeps its originals afresh, so that it makes the calls the clean run made.
    const fs::path dataHome = trace.parent_path() / "data-home";
    std::error_code ec;
    // The folder depends only on the trace's parent, so traces kept side by side share it. Build a
    // new map for each run, and never while another run is using the folder.
    fs::remove_all(dataHome, ec);
    return {{"XDG_DATA_HOME", dataHome.string()},
            {"LD_PRELOAD", faultLibrary().string()},
            {"GW_FAULT_TRACE", trace.string()},
            {"GW_FAULT_AT", failAt > 0 ? std::to_string(failAt) : ""},
            {"GW_FAULT_MODE", mode},
            {"GW_FAULT_NEW_AT", newAt > 0 ? std::to_string(newAt) : ""}};
}

// Only the first placeholder is replaced: {scratch}/mine.wav with /tmp/s gives /tmp/s/mine.wav.
std::string expand(const std::string& text, const fs::path& scratch) {
    const std::string key = "{scratch}";
    const std::size_t at = text.find(key);
    if (at == std::string::npos)
        return text;
    return text.substr(0, at) + scratch.string() + text.substr(at + key.size());
}

std::vector<std::string> preparedArguments(const WritingCommand& command, const fs::path& scratch,
                                           const fs::path& carDir) {
    // Commands that need no files leave prepare empty, and calling an empty std::function would
    // throw.
    if (command.prepare)
        command.prepare(scratch, carDir);
    std::vector<std::string> args;
    for (const std::string& a : command.args)
        args.push_back(expand(a, scratch));
    return args;
}

// The names become test names, so they must be unique and hold only letters, digits and
// underscores.
const std::vector<WritingCommand>& writingCommands() {
    static const std::vector<WritingCommand> all = [] {
        std::vector<WritingCommand> c;
        c.push_back({"SoundSet",
                     {"sound-set", "7", "--size", "1234", "--volume", "99", "--rate", "44100",
                      "--stored", "Internally"},
                     {kResson + "bnk_0.bnm"},
                     {}});
        c.push_back({"SoundReplace",
                     {"sound-replace", "7", "{scratch}/mine.wav"},
                     {kResson + "Herbe1.wav", kResson + "bnk_0.bnm"},
                     [](const fs::path& scratch, const fs::path&) {
                         writeBytes(scratch / "mine.wav", waveFile(22050, 2, 16, 6000));
                     }});
        c.push_back({"Options",
                     {"options", "--music", "OFF", "--volume", "3", "--fade", "42"},
                     {kGame + "cpa\\dll\\Snd_cpa.ini"},
                     {}});
        // The argument has no extension, but the file is mine.cst. It is made beforehand so that
        // the save meets an old set.
        c.push_back({"CarSetSaveOverAnOldSet",
                     {"carset-save", "{scratch}/mine"},
                     {"{scratch}/mine.cst", kCars + "temp.cat"},
                     [](const fs::path& scratch, const fs::path&) {
                         writeBytes(scratch / "mine.cst", carSet(3));
                     }});
        std::vector<std::string> pictures;
        for (int row = 0; row < 12; ++row)
            pictures.push_back(carFile(row));
        c.push_back({"CarSetLoad",
                     {"carset-load", "{scratch}/theirs.cst"},
                     pictures,
                     [](const fs::path& scratch, const fs::path&) {
                         // The command's input, not one of the files it may change, so it is
                         // missing from that list.
                         writeBytes(scratch / "theirs.cst", carSet(9));
                     }});
        // The converter's output takes the picture's place by a rename of the command's own.
        c.push_back(
            {"CarsInsertConverted",
             {"cars", "insert", "3", "--convert"},
             {carFile(3), kCars + "ncar03.bmp", kCars + "F1tdc.gar"},
             [](const fs::path&, const fs::path& carDir) {
                 // At 24 bits the pixels alone take 256 * 256 * 3 = 196608 bytes, far more than
                 // the 66614 of a slot picture. x and y stay below 256, so they fit their colour
                 // bytes without wrapping.
                 sample::BmpImage deep(256, 256, 24);
                 for (int y = 0; y < 256; ++y)
                     for (int x = 0; x < 256; ++x)
                         deep.setColour(x, y, sample::Rgb{std::uint8_t(x), std::uint8_t(y), 90});
                 deep.save(carDir / "car03.bmp");
             }});
        return c;
    }();
    return all;
}

} // namespace gw::test
