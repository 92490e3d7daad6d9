/*
 * Lays out a miniature game folder under a temporary directory that stands for drive C:, and plays
 * two of the game's tools by writing to its files, so that a test can read from the bytes what a
 * tool did. The constructor writes the files and tells the editor state where the game is; the
 * path methods then take their folders from that state. No tool does any work until playTools()
 * has set the handler.
 */
#include "backup_game.h"

#include "cars/car_tool_steps.h"
#include "install/circuit_table.h"
#include "install/sound_table.h"
#include "platform/file_io.h"
#include "sample_installation.h"
#include "state/game_paths.h"

#include <cstdlib>
#include <stdexcept>

namespace gw::test {
namespace fs = std::filesystem;

namespace {

#ifdef _WIN32
constexpr const char* kDataVariable = "LOCALAPPDATA";
#else
constexpr const char* kDataVariable = "XDG_DATA_HOME";
#endif

void setVariable(const char* name, const std::optional<std::string>& value) {
#ifdef _WIN32
    // An empty value removes the variable here, so an old value that was empty and one that was
    // missing end up the same.
    _putenv_s(name, value ? value->c_str() : "");
#else
    if (value)
        ::setenv(name, value->c_str(), 1);
    else
        ::unsetenv(name);
#endif
}

HostConfig driveC(const fs::path& root) {
    HostConfig c;
    c.drives['C'] = root;
    return c;
}

} // namespace

// The old value is copied before the variable changes, because the change may invalidate what
// getenv returned. When there was none, old_ stays empty and the destructor removes the variable
// again.
ScopedDataHome::ScopedDataHome(const fs::path& folder) {
    if (const char* v = std::getenv(kDataVariable))
        old_ = v;
    fs::create_directories(folder);
    setVariable(kDataVariable, folder.string());
}

ScopedDataHome::~ScopedDataHome() {
    setVariable(kDataVariable, old_);
}

BackupGame::BackupGame() : paths(driveC(root.path() / "drive")) {
    const fs::path game = root.path() / "drive" / "F1RS";
    for (const char* sub : {"f1datab/resson", "f1datab/voitures", "f1datab/Circuits", "cpa/dll"})
        fs::create_directories(game / sub);
    sample::writeSoundFolder(game / "f1datab" / "resson");
    writeText(game / "cpa" / "dll" / "Snd_cpa.ini", sample::sndCpaIniText());
    writeText(game / "f1datab" / "voitures" / "F1tdc.gar", "ARCHIVE\n");
    writeText(game / "f1datab" / "Circuits" / "f1circ.gar", "CIRCUITS\n");
    state.foundGame("C:\\F1RS\\f1datab\\voitures\\");
    // Each circuit gets bytes of its own, such as "game track 3" for circuit 3, so a mix-up of
    // circuits shows.
    for (int c = 1; c <= CircuitTable::kRows; ++c)
        gamePictures[c] = {bytesOf("game track " + std::to_string(c)),
                           bytesOf("game sky " + std::to_string(c))};
}

std::string BackupGame::bank() const {
    return bankPath(state.gamePaths().DataDir);
}

std::string BackupGame::wave(int row) const {
    return soundWaveName(state.gamePaths().DataDir,
                         std::string(SoundTable::names[static_cast<std::size_t>(row)]));
}

std::string BackupGame::ini() const {
    return state.gamePaths().SoundIniPath;
}

std::string BackupGame::archive() const {
    return carArchivePath(state.gamePaths().CarDir);
}

fs::path BackupGame::circuitsData() const {
    return host(state.gamePaths().CircuitsDir) / "f1circ.gar";
}

fs::path BackupGame::picture(const std::string& name) const {
    return host(circuitPicturePath(state.gamePaths().CircuitsDir, name));
}

// Throws both for a file the manifest does not list and for one listed without a digest.
std::vector<std::byte> BackupGame::keptBytes(const std::string& gamePath) const {
    const BackupManifest m = manifest();
    const KeptFile* k = m.findFile(gamePath);
    if (!k || !k->sha256)
        throw std::runtime_error("no copy kept of " + gamePath);
    return readBytes(store().copyFile(*k->sha256).host);
}

void BackupGame::playTools() {
    tools.onStart = [this](const ToolCommand& c) {
        // Looked up at each start, so a test may set or change beforeTool after playTools().
        if (beforeTool)
            beforeTool(c);
        auto append = [](const fs::path& file, const std::string& text) {
            std::string now = readText(file);
            writeText(file, now + text);
        };
        const std::string name = c.programName();
        if (name == "f1rstex.exe" && c.args.size() == 3)
            append(host(archive()), "insert " + c.args[1].text + " " + c.args[2].text + "\n");
        // The contents of both pictures go into the data file, not their names, so a test sees
        // which bytes were inserted.
        if (name == "f1tradv.exe" && c.args.size() == 4)
            append(circuitsData(), "insert " + c.args[1].text + " " +
                                       readText(picture(c.args[2].text)) + " " +
                                       readText(picture(c.args[3].text)) + "\n");
        // The same program with two arguments extracts; only the argument count tells it from an
        // insert.
        if (name == "f1tradv.exe" && c.args.size() == 2) {
            const int n = std::stoi(c.args[1].text);
            const auto& [track, sky] = gamePictures.at(n);
            writeBytes(picture(trackFileName(n)), track);
            // Without a sky no file is written, and one already there stays.
            if (sky)
                writeBytes(picture(skyFileName(n)), *sky);
        }
    };
}

} // namespace gw::test
