// Stand-in for the game's track texture tool: extracts a circuit's track and sky textures
// into trackNN.bmp and skylinNN.bmp, or stores both files for that circuit.

#include "palette_quantiser.h"
#include "platform/failure.h"
#include "platform/file_io.h"
#include "platform/game_file_writer.h"
#include "sample_installation.h"
#include "sample_pictures.h"
#include "standin_tool.h"
#include "texture_archive.h"

namespace fs = std::filesystem;
using namespace gw;
using namespace gw::sample;

namespace {

// The track is required and is looked up before anything is written, so a circuit without one
// produces no files. A missing sky is not an error, and a sky file already in the folder from an
// earlier run then stays as it was.
void extract(const fs::path& dir, int circuit) {
    TextureArchive archive = TextureArchive::load(archiveIn(dir, CircuitArchiveName));
    const auto* track = archive.find(trackFileName(circuit));
    if (!track)
        throw Failure(err::PastEnd,
                      "Input past end of file: " + (dir / CircuitArchiveName).string() +
                          " holds no track for circuit " + std::to_string(circuit));
    writeWholeFile(hostFile(dir / trackFileName(circuit)), *track);
    // Some circuits have no sky texture: then only the track is written.
    if (const auto* sky = archive.find(skyFileName(circuit)))
        writeWholeFile(hostFile(dir / skyFileName(circuit)), *sky);
}

// Both pictures are loaded and converted before the archive is read, and both entries go in before
// the single save. A bad sky picture therefore stops the run before the new track reaches the
// archive file. The pictures keep their own width and height; only the depth is brought to 8 bits.
void insert(const fs::path& dir, int circuit, const fs::path& trackFile, const fs::path& skyFile) {
    fs::path archivePath = archiveIn(dir, CircuitArchiveName);
    BmpImage track = toEightBit(BmpImage::load(trackFile));
    BmpImage sky = toEightBit(BmpImage::load(skyFile));
    TextureArchive archive = TextureArchive::load(archivePath);
    archive.put(trackFileName(circuit), track.encode());
    archive.put(skyFileName(circuit), sky.encode());
    archive.save(archivePath);
}

} // namespace

int main(int argc, char** argv) {
    StandinTool tool{
        "f1tradv",
        "  f1tradv.exe DIR N                         write trackNN.bmp and skylinNN.bmp of\n"
        "                                            circuit N (1..16) into DIR\n"
        "  f1tradv.exe DIR N trackNN.bmp skylinNN.bmp  store both files (from the working\n"
        "                                            folder) as circuit N's textures\n",
        "The game's tool extracts and inserts the track and sky textures of one circuit.",
        "f1tradv", [](const std::vector<std::string>& args) -> std::function<void()> {
            // Two arguments extract and four insert; three would name a track without its sky,
            // which is refused.
            if (args.size() != 2 && args.size() != 4)
                throw UsageError("unexpected command line");
            // Circuits count from 1, and the same number goes unchanged into the file names.
            auto circuit = plainNumber(args[1], 1, Circuits);
            if (!circuit)
                throw UsageError(
                    "the circuit number must be 1 to 16 without leading zeros, not \"" + args[1] +
                    "\"");
            fs::path dir = argumentPath(args[0]);
            int n = *circuit;
            if (args.size() == 2)
                return [dir, n] { extract(dir, n); };
            // Both names must match the circuit and stand in this order, track first. For circuit
            // 3 that means track03.bmp and then skylin03.bmp, so swapped files are rejected before
            // any is opened.
            if (args[2] != trackFileName(n) || args[3] != skyFileName(n))
                throw UsageError("circuit " + args[1] + " is inserted from " + trackFileName(n) +
                                 " " + skyFileName(n) + ", not \"" + args[2] + " " + args[3] +
                                 "\"");
            fs::path track = argumentPath(args[2]);
            fs::path sky = argumentPath(args[3]);
            // Paths and number are captured by copy, because the function runs after this scope
            // has ended.
            return [dir, n, track, sky] { insert(dir, n, track, sky); };
        }};
    return runStandin(tool, argc, argv);
}
