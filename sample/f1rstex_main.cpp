// Stand-in for the game's car texture tool: extracts the twelve car textures of F1tdc.gar
// into car00.bmp .. car11.bmp, or stores one bitmap into a slot of the archive.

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

// Works in two passes: the first collects a pointer for each slot and throws at the first gap, the
// second writes the files. The bytes go out as the archive holds them, without decoding.
void extractAll(const fs::path& dir) {
    TextureArchive archive = TextureArchive::load(archiveIn(dir, CarArchiveName));
    // Check every slot before writing any, so a damaged archive leaves the pictures alone.
    std::vector<const std::vector<std::byte>*> slots;
    for (int slot = 0; slot < CarSlots; ++slot) {
        const auto* bytes = archive.find(carFileName(slot));
        if (!bytes)
            throw Failure(err::PastEnd,
                          "Input past end of file: " + (dir / CarArchiveName).string() +
                              " holds no texture for slot " + std::to_string(slot));
        // These pointers refer to data owned by archive, so it must stay alive and unchanged until
        // the second loop is done.
        slots.push_back(bytes);
    }
    for (int slot = 0; slot < CarSlots; ++slot)
        writeWholeFile(hostFile(dir / carFileName(slot)), *slots[static_cast<std::size_t>(slot)]);
}

// The game's car textures are 256 x 256 with a 256-colour palette; anything else is brought
// to that form (nearest-neighbour scaling), so an extraction always gives game-shaped pictures.
BmpImage carTexture(const BmpImage& picture) {
    // The reduction to 8 bits comes before the scaling, because the scaling copies palette indexes
    // and therefore needs a finished palette. A picture that already has the right size leaves
    // here unscaled.
    BmpImage eight = toEightBit(picture);
    if (eight.width() == CarSide && eight.height() == CarSide)
        return eight;
    BmpImage out(CarSide, CarSide, 8);
    out.palette() = eight.palette();
    // Integer division maps each target pixel to a source pixel: at a source width of 512, x = 100
    // reads column 200; at a width of 100, x = 255 reads column 99. The result stays below the
    // source side, so no clamping is needed.
    for (int y = 0; y < CarSide; ++y)
        for (int x = 0; x < CarSide; ++x)
            out.setIndex(x, y,
                         eight.index(x * eight.width() / CarSide, y * eight.height() / CarSide));
    return out;
}

// The picture is loaded and converted before the archive is opened, and saving comes last, so an
// unreadable picture or archive ends the run with the archive file unchanged. Only the entry for
// this slot is replaced or added.
void insertOne(const fs::path& dir, int slot, const fs::path& picture) {
    fs::path archivePath = archiveIn(dir, CarArchiveName);
    BmpImage texture = carTexture(BmpImage::load(picture));
    TextureArchive archive = TextureArchive::load(archivePath);
    archive.put(carFileName(slot), texture.encode());
    archive.save(archivePath);
}

} // namespace

int main(int argc, char** argv) {
    StandinTool tool{
        "f1rstex",
        "  f1rstex.exe DIR all          write car00.bmp .. car11.bmp into DIR from DIR/F1tdc.gar\n"
        "  f1rstex.exe DIR N carNN.bmp  store carNN.bmp (from the working folder) as texture N\n"
        "                               (0..11, no leading zero; NN is N with two digits)\n",
        "The game's tool extracts and inserts the car textures of F1tdc.gar.", "f1rstex",
        [](const std::vector<std::string>& args) -> std::function<void()> {
            // Parsing only validates and returns the work as a function; no picture or archive is
            // opened here.
            if (args.size() == 2 && args[1] == "all") {
                fs::path dir = argumentPath(args[0]);
                return [dir] { extractAll(dir); };
            }
            if (args.size() == 3) {
                auto slot = plainNumber(args[1], 0, CarSlots - 1);
                if (!slot)
                    throw UsageError(
                        "the texture number must be 0 to 11 without leading zeros, not \"" +
                        args[1] + "\"");
                // The file name has to agree with the number, so texture 7 is accepted only from
                // car07.bmp. This catches a mismatched pair before the wrong slot is overwritten.
                if (args[2] != carFileName(*slot))
                    throw UsageError("texture " + args[1] + " is inserted from " +
                                     carFileName(*slot) + ", not \"" + args[2] + "\"");
                fs::path dir = argumentPath(args[0]);
                fs::path picture = argumentPath(args[2]);
                // A plain copy for the capture, since slot ends with this scope.
                int n = *slot;
                return [dir, n, picture] { insertOne(dir, n, picture); };
            }
            throw UsageError("unexpected command line");
        }};
    return runStandin(tool, argc, argv);
}
