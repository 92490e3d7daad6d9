/*
 * Takes a mod's zip file apart and refuses it at the first fault, so a caller that gets a
 * ModPackage back holds one that passed the whole list of checks. openModPackage bounds the file's
 * length and reads it, and readModPackage does the rest in a fixed order: archive, mod.json,
 * digests, then the form of pictures, waves and preview. The later steps look entries up by the
 * names the manifest gives, so they need it decoded first.
 */
#include "mods/mod_package.h"

#include "backup/sha256.h"
#include "pictures/bmp_reader.h"
#include "pictures/game_bitmap.h"
#include "pictures/picture_file.h"
#include "sounds/wave_facts.h"

#include <set>

namespace gw {

namespace {

[[noreturn]] void refuse(const std::string& shown, const std::string& what, int number = 13) {
    throw Failure(number, "The mod " + shown + " is refused: " + what, shown);
}

std::string asText(const std::vector<std::byte>& b) {
    return std::string(reinterpret_cast<const char*>(b.data()), b.size());
}

// Narrows what parseBmpHeader accepts: 1, 4 and 8 bits pass when uncompressed, while an RLE8
// picture or one of 24 bits can parse well and is still refused here.
void requirePaletteBitmap(const std::vector<std::byte>& bytes, const std::string& shown,
                          const std::string& what, const std::string& entry) {
    BmpHeader h;
    try {
        h = parseBmpHeader(bytes, entry);
    } catch (const Failure&) {
        // The parser's failure is given only the entry's name, so it is replaced by one that names
        // the package and the slot.
        refuse(shown, what + " (" + entry + ") is not a Windows bitmap the game reads", 481);
    }
    if (h.bits > 8 || h.compression != 0)
        refuse(shown,
               what + " (" + entry + ") is not in its slot's form: " + std::to_string(h.bits) +
                   " bits per pixel, where the game takes an uncompressed palette bitmap",
               481);
}

} // namespace

// No copy is made here; the caller gets the archive's reference and should not keep it longer than
// the package.
const std::vector<std::byte>& ModPackage::bytesOf(const ModFile& file) const {
    return archive.bytes(file.entry);
}

ModPackage readModPackage(std::span<const std::byte> bytes, const std::string& shown) {
    ModPackage p{shown, {}, ModArchive::read(bytes, shown)};
    if (!p.archive.contains(kModJsonName))
        refuse(shown, "it holds no mod.json");
    const auto& text = p.archive.bytes(kModJsonName);
    if (text.size() > kModJsonLimit)
        refuse(shown, "its mod.json is larger than " + std::to_string(kModJsonLimit) + " bytes");
    p.manifest = ModManifest::decode(asText(text), shown);

    // Starts with mod.json, which would otherwise be refused below as an entry that mod.json does
    // not name.
    std::set<std::string> named{std::string(kModJsonName)};
    for (const ModFile& f : p.manifest.files()) {
        if (!p.archive.contains(f.entry))
            refuse(shown, "mod.json names \"" + f.entry + "\", which the package lacks");
        // Compared as text, so the manifest's digest has to be spelled as sha256Hex spells it.
        if (sha256Hex(p.archive.bytes(f.entry)) != f.sha256)
            refuse(shown, "\"" + f.entry + "\" does not match its SHA-256 in mod.json");
        named.insert(f.entry);
    }
    // The reverse of the loop above: with a.bmp and b.bmp in the zip and only a.bmp in the
    // manifest, b.bmp is refused.
    for (const std::string& name : p.archive.names())
        if (!named.contains(name))
            refuse(shown, "it holds \"" + name + "\", which mod.json does not name");

    for (const ModCar& c : p.manifest.cars) {
        const auto& b = p.archive.bytes(c.picture.entry);
        if (!slotTakesAsIs(b, carSlotFormat()))
            refuse(shown,
                   "the picture of car " + std::to_string(c.team) + " (" + c.picture.entry +
                       ") is not in its slot's form (a 256 x 256 bitmap of 8 bits)",
                   481);
    }
    for (const ModCircuit& c : p.manifest.circuits) {
        const std::string n = std::to_string(c.circuit);
        requirePaletteBitmap(p.archive.bytes(c.track.entry), shown,
                             "the track picture of circuit " + n, c.track.entry);
        if (c.sky)
            requirePaletteBitmap(p.archive.bytes(c.sky->entry), shown,
                                 "the sky picture of circuit " + n, c.sky->entry);
    }
    for (const ModSound& s : p.manifest.sounds) {
        const auto& b = p.archive.bytes(s.wave.entry);
        const WaveFacts f = waveFactsOf(b, b.size());
        if (!f.usable)
            refuse(shown, "the wave of sound " + std::to_string(s.row) + " (" + s.wave.entry +
                              ") is one the game cannot play (" + std::to_string(f.sampleRate) +
                              " Hz, " + std::to_string(f.bitsPerSample) + " bits, " +
                              std::to_string(f.channels) + " channels)");
        // A wave can pass as usable and still carry no samples, so its length is tested apart.
        if (f.sizeExcludingHeader <= 0)
            refuse(shown, "the wave of sound " + std::to_string(s.row) + " (" + s.wave.entry +
                              ") holds no samples");
    }
    // Only the format is sniffed; the preview's pixels are not decoded here.
    if (p.manifest.preview &&
        sniffPictureFormat(p.archive.bytes(p.manifest.preview->entry)) != PictureFormat::Png)
        refuse(shown, "its preview (" + p.manifest.preview->entry + ") is no PNG", 481);
    return p;
}

ModPackage openModPackage(const std::filesystem::path& file) {
    const ModArchiveLimits limits;
    const FileRef ref = hostFile(file);
    if (fileLength(ref) > limits.fileSize)
        refuse(file.string(), "it is larger than " + std::to_string(limits.fileSize) + " bytes");
    const std::vector<std::byte> bytes = readWholeFile(ref);
    return readModPackage(bytes, file.string());
}

} // namespace gw
